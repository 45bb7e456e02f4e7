\ Calls of small words that the fast engine runs as copies of their code, nested up to three deep: a fault in the innermost copy shows every frame, directly and from a caller; copies of copies give the same result; a missing cell inside a copy; recursion that reaches the return stack's cap at each depth of the copies (error 31 there, with the same frames).
: in3 @ ; : in2 in3 1+ ; : in1 in2 2* ;
0 in1 .
: use1 in1 ; 0 use1 .
: sq dup * ; : sq2 sq sq ; : sq4 sq2 sq2 ;
: t1 sq4 ; 2 t1 . cr
: t2 sq ; t2
depth . cr
: p3 1+ ; : p2 p3 p3 ; : p1 p2 p2 ;
: down1 dup if 1- recurse else p1 then ;
1048570 down1 . cr
1048572 down1 . cr
1048573 down1 . cr
1048574 down1 . cr
1048575 down1 . cr
depth . cr
