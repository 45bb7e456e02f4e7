\ An inner ?do loop counting down from 30 to 0 by -3 +loop (11 passes), repeated.
: run ( n -- ) 0 swap 0 do -1 30 ?do i + -3 +loop loop . ;
