0 @ .
65536 c@ 1 -4 !
: deep recurse ; deep
here 100 allot 0 fill
-1 allot 1000000000 allot
: nest [ 1 ] literal ] . ;
r> r> drop
