\ constant, variable, create with allot and ;create, and their errors.
7 constant seven seven .
3 variable v v @ . 9 v ! v @ .
variable empty
empty @ .
create buf 10 allot ;create buf msize .
create x ;create x .
10 allot
;create
: c 5 constant ;
5 constant seven
-3 constant -3
