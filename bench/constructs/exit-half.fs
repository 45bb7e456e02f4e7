\ A word that leaves through exit in every second call (odd arguments) and runs to its end
\ in the others.
: half ( n -- m ) dup 1 and if exit then 2/ ;
: run ( n -- ) 0 swap 0 do i 1023 and half + loop . ;
