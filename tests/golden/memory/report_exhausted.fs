\ An error report that finds no host memory for its frame dumps (a word of three million elements, under a limit on the address space) still reports the error, from the inner and from the outer interpreter, and the interpreter goes on.
12000020 char[]: src
: put ( c addr -- ) c! ;
\ ": big", a line feed, then lines of 250 "nop" each: one period of 1000 bytes copied forward over the buffer.
58 src put 32 src 1+ put 98 src 2 + put 105 src 3 + put 103 src 4 + put 10 src 5 + put
: period ( addr -- ) 250 0 do 110 over i 4 * + put 111 over i 4 * + 1+ put 112 over i 4 * + 2 + put 32 over i 4 * + 3 + put loop 10 swap 999 + put ;
src 6 + period
src 1006 + src 6 + 11999000 memcpy
src 0 evaluate 5 0 mod s" nosuch" evaluate ;
big
depth . 1 2 + .
