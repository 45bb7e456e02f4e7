\ Return records seen by compiled words on both engines: r> >r round trips and swapped records, r@ and r> right after a branch that lands behind leave, ?do and exit, and r@, leave and exit at the console (the base record's index shows in the next error's dump).
: rt r> >r ; : a2 1 . rt 2 . ; a2 3 . cr
: sw r> r> swap >r >r ; : in2 sw 1 . ; : out2 in2 2 . ; out2 3 . cr
: t5 r> dup >r msize . ; : u5 t5 6 . ; : v5 u5 7 . ; v5 8 . cr
: t6 3 0 do r@ msize . loop ; : u6 t6 9 . ; u6 cr
: w1 10 0 do leave loop r@ msize . r> >r ; : c1 w1 1 . ; c1 cr
: w2 0 0 ?do 5 . loop r@ msize . r> >r ; : c2 w2 2 . ; c2 cr
: w3 exit 5 . ; : c3 w3 r@ msize . r> >r 3 . ; : d3 c3 4 . ; d3 cr
.s
r@
leave r@
exit r@
1 2 3 ?rundo
depth .
