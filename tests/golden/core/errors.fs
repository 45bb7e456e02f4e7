\ Errors: the message, up to five return-stack frame dumps, the rest of the line dropped, stacks kept.
1 2 foo 3
. .
+ .
;
: f1 + ; : f2 f1 ; : f3 f2 ;
f3 .
: g1 + ; : g2 g1 ; : g3 g2 ; : g4 g3 ; : g5 g4 ; : g6 g5 ;
g6 .
DUP
.s
