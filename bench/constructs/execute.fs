\ execute of an execution token compiled as a literal.
: inc ( n -- n+1 ) 1+ ;
: run ( n -- ) 0 swap 0 do ['] inc execute loop . ;
