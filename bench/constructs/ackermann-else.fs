\ Ackermann's function A(3, 4), repeated; the cases are nested if ... else ... then.
: ack ( m n -- a )
  over 0= if nip 1+ else
  dup 0= if drop 1- 1 recurse else
  over swap 1- recurse swap 1- swap recurse then then ;
: run ( n -- ) 0 swap 0 do 3 4 ack + loop . ;
