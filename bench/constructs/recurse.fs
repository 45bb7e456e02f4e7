\ A recursion 1000 deep, repeated: each level calls itself with recurse.
: down ( n -- n ) dup if 1- recurse 1+ then ;
: run ( n -- ) 0 swap 0 do 1000 down + loop . ;
