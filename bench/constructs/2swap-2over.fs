\ 2swap and 2over in a counted loop.
: run ( n -- ) 0 swap 0 do i 1 2 3 2swap 2over + + + + + + 65535 and loop . ;
