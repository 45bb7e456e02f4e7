\ Building a dynamic string by appending, emptied every 100 appends.
require string.fs
variable acc  0 acc !
s" " acc $!
: run ( n -- ) 0 do i 100 mod 0= if s" " acc $! then s" ab" acc $+! loop acc $@len . ;
