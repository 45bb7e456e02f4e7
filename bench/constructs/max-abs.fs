\ max and abs in a counted loop.
: run ( n -- ) 0 swap 0 do dup 255 and i 1023 and 512 - abs max + 65535 and loop . ;
