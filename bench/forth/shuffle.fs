\ Stack shuffling in a begin ... while ... repeat loop.
: run ( n -- ) 0 swap begin dup while swap over dup rot + 65535 and swap drop swap 1- repeat drop . ;
