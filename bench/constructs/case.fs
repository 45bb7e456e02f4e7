\ case with four of clauses, selecting on the pass number; every selector matches a clause.
: run ( n -- ) 0 swap 0 do i 3 and case 0 of 3 endof 1 of 5 endof 2 of 7 endof 3 of 11 endof endcase + loop . ;
