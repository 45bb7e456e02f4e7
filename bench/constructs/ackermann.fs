\ Ackermann's function A(3, 4), repeated; each case leaves the word through exit.
: ack ( m n -- a )
  over 0= if nip 1+ exit then
  dup 0= if drop 1- 1 recurse exit then
  over swap 1- recurse swap 1- swap recurse ;
: run ( n -- ) 0 swap 0 do 3 4 ack + loop . ;
