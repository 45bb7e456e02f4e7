\ Return-stack words: >r, r@ and r> inside definitions and at the console, saved return records restored by >r, and the second return-stack underflow ending the program.
: t1 7 >r 1 r> . . ; t1 cr
: t2 7 >r r@ r@ r> . . . ; t2 cr
: t3 1 >r 2 >r r> r> . . ; t3 cr
: t4 r> dup msize . >r ; : u4 t4 5 . ; u4 cr
: t5 r> dup >r msize . ; : u5 t5 6 . ; u5 cr
: t6 r@ msize . ; : u6 t6 7 . ; u6 cr
: t7 r> dup delchar[] . dup msize . >r ; : u7 t7 8 . ; u7 cr
: t8 12 >r 13 >r r@ . r> . r> . ; : u8 t8 9 . ; u8 cr
5 >r r@ . r> . depth . cr
>r
r> . depth . cr
r@
. depth . cr
r>
. depth . cr
r>
1 . cr
