\ Branching run-time words and compile state met while a word runs, on both engines: ' runelse execute inside a word rewrites that word's record, 0 9 9 if at the console rewrites the base record (the next error's dump shows index 9), ] [ and 1 state ! in the middle of a running word switch compiling on and off, and compiled words run through execute in a loop.
: je 1 . 6 ['] runelse execute 2 . 3 . 4 . 5 . 6 . 7 . ; je cr
: ex-if ( flag -- ) -1 7 ['] runif execute 1 . 2 . 3 . ; -1 ex-if cr 0 ex-if cr
0 9 9 if
drop
: on ] ; : sq dup * ;
: c1 on sq 3 ;
5 c1 [ .s drop drop
: c2 1 state ! sq 4 ;
6 c2 [ .s drop drop
: c4 7 [ 8 ] literal ; c4 .s drop drop
: one 1 ; : two 2 ; : three 3 ;
: run3 ( xt1 xt2 xt3 -- ) 3 0 do execute . loop ;
' three ' two ' one run3 cr
0 variable f : twice ( n -- n' ) 3 0 do f @ execute loop ;
: bump 1+ ; ' bump f ! 0 twice . cr
depth .
