\ The byte-array sieve of Eratosthenes over 8190 flags, repeated; prints the summed prime count.
8190 constant size
create flags size allot ;create
: sieve ( -- count )
  flags size 1 fill 0
  size 0 do
    flags i + c@ if
      i 2* 3 + dup i +
      dup size < if size swap do 0 flags i + c! dup +loop else drop then
      drop 1+
    then
  loop ;
: run ( r -- ) 0 swap 0 do sieve + loop . ;
