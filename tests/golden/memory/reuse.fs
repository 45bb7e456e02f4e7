\ Released space is reused in any size that fits, neighbours merged: after a block of almost all the space is released, 200 blocks of 1000000 bytes fit; after 250 blocks of 4000000 bytes (all the space) are released, one of 100000000 fits.
1000000000 new-structure 8 new-structure constant guard delchar[] .
: blocks ( size n -- addr1 .. addrn ) 0 do dup new-structure swap loop drop ;
: drop-blocks ( addr1 .. addrn n -- ) 0 do delchar[] drop loop ;
1000000 200 blocks depth . 200 drop-blocks depth .
4000000 250 blocks depth . 250 drop-blocks
100000000 new-structure msize . guard msize .
1 2 + .
