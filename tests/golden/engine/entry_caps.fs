\ Caps reached through every way into a word, on both engines: recursion through execute of an xt fetched from a variable runs into the return stack's cap (error 31, once), a word entered through execute right at the cap faults at its first call, and after the return stack was filled by data records a recursion that takes them off runs into the cap of nested words, reported once with the same frames.
0 variable xt  : a1 xt @ execute ;  ' a1 xt !
a1
1 2 + . cr
: w8 65 emit ;  : deep dup 0> if 1- recurse else drop ['] w8 execute then ;
1048574 deep
1 2 + . cr
: r4 1 >r recurse ;
r4
: r9 r> drop recurse ;
r9
1 2 + . cr
