\ : skip r> drop ; on both engines: called from inside a loop, after leave, then from a chain of words, where the records it leaves make the callers underflow the return stack twice, which ends the program.
: skip r> drop ;
: lk 5 0 do i . i 2 = if skip then loop 9 . ; : lc lk 4 . ; lc 8 . cr
: w4 10 0 do i 2 = if leave then i . loop r> drop ; : c4 w4 1 . ; : d4 c4 2 . ; d4 cr
.s
: a 1 . skip 2 . ; : b a 3 . ; : c b 5 . ;
c 6 . cr
.s
