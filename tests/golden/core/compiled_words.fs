\ Built-in words called from compiled words: results, and underflow reports that name the word and show the caller's frame.
: t1 dup + swap - over * rot drop 1+ 1- ; 1 2 3 4 t1 . .
: t2 < . = . and . 0= . ; 1 2 3 4 5 6 7 t2
: t3 dup @ 1+ swap ! ; 0 variable v 5 v ! v t3 v @ .
: t4 + ; t4
.s
: t5 drop drop ; 1 t5
.s
: t6 swap over ; 7 t6
.s
: t7 c@ ; create b 4 allot ;create 65 b c! b t7 . 0 t7
: t8 t4 ; t8
.s
: r1 2 runi . ; r1
: r2 100 runloop 1 . ; r2
: s1 5 0 ! ; s1
: s2 9 0 c! ; s2
: cw postpone ] dup postpone [ ; 5 create tw cw ;create ' tw decompile .s
