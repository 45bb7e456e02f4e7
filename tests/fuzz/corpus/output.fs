: hi ." hello" cr ; hi
s" text" printstring 65 emit space 3 spaces
<# 1234 #s #> drop c@ emit
: p <# # # # #> ; 42 p
( a comment ) \ another
.s depth .
