\ Caps reached through every way into a word, on both engines: recursion through execute of an xt fetched from a variable runs into the return stack's cap (error 31, once), a word entered through execute right at the cap faults at its first call, a bounded recursion through execute that passes the cap faults there (also with its xt taken through the return stack), and after the return stack was filled by data records a recursion that takes them off runs into the cap of nested words, reported once with the same frames.
0 variable xt  : a1 xt @ execute ;  ' a1 xt !
a1
1 2 + . cr
: w8 65 emit ;  : deep dup 0> if 1- recurse else drop ['] w8 execute then ;
1048574 deep
1 2 + . cr
0 variable fv1  : r2 dup if 1- fv1 @ execute then ;  ' r2 fv1 !
1048580 r2
depth . cr
: rr1 r> ;  : rr1l do i = if rr1 then ;  rr1l
0 variable xv2  : call3 xv2 @ >r r@ execute ;  ' call3 xv2 !
call3
depth . cr
: r4 1 >r recurse ;
r4
: r9 r> drop recurse ;
r9
1 2 + . cr
