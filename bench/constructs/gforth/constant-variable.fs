\ A constant and a variable in a counted loop.
7 constant seven
variable v
: run ( n -- ) 0 v ! 0 do v @ seven + 65535 and v ! loop v @ . ;
