\ >r r@ r> in a counted loop.
: run ( n -- ) 0 swap 0 do i 255 and >r r@ + r@ + r> xor loop . ;
