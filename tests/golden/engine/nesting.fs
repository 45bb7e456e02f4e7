\ Nesting limits agree between the engines: a chain of destructors, each deleting the next instance, stops with "Nesting too deep" at the same level on both engines (a level limit below what either engine's host stack holds), and the interpreter goes on.
0 variable levels
class: N public: [dword] next m: ~N 1 levels +! next @ delete m; class;
0 variable head
: one s" new N" evaluate dup -> N next head @ swap ! head ! ;
: chain 0 do one loop ;
400000 chain
head @ delete
levels @ . cr
1 2 + . cr
