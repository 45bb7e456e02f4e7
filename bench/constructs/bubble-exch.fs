\ Bubble sort of 1000 cells filled from a 16-bit linear congruential generator, repeated;
\ the compare-and-exchange of two neighbours is a word of its own.
1000 constant n
create arr n cells allot ;create
create seed 1 cells allot ;create
: rand ( -- u ) seed @ 25173 * 13849 + 65535 and dup seed ! ;
: init n 0 do rand arr i cells + ! loop ;
: exch dup @ over cell+ @ 2dup > if rot swap over ! cell+ ! else drop drop drop then ;
: bubble n 1 do n i - 0 do arr i cells + exch loop loop ;
: run ( r -- ) 0 swap 0 do 12345 seed ! init bubble arr @ + arr n 1- cells + @ + loop . ;
