\ Bubble sort of 1000 cells filled from a 16-bit linear congruential generator, repeated.
1000 constant n
create arr n cells allot ;create
create seed 1 cells allot ;create
: rand ( -- u ) seed @ 25173 * 13849 + 65535 and dup seed ! ;
: init n 0 do rand arr i cells + ! loop ;
: bubble
  n 1 do
    n i - 0 do
      arr i cells + dup @ over cell+ @ 2dup > if 2 pick ! swap cell+ ! else drop drop drop then
    loop
  loop ;
: run ( r -- ) 0 swap 0 do 12345 seed ! init bubble arr @ + arr n 1- cells + @ + loop . ;
