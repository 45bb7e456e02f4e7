\ A tree of named calls: a4 calls a3 twice, ..., a1 calls a0 twice; 31 calls a pass.
: a0 ( n -- n+1 ) 1+ ;
: a1 a0 a0 ;
: a2 a1 a1 ;
: a3 a2 a2 ;
: a4 a3 a3 ;
: run ( n -- ) 0 swap 0 do a4 loop . ;
