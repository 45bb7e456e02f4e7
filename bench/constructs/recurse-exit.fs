\ A recursion 1000 deep, repeated, whose deepest level leaves through exit.
: downx ( n -- n ) dup 0= if exit then 1- recurse 1+ ;
: run ( n -- ) 0 swap 0 do 1000 downx + loop . ;
