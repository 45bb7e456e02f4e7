\ leave, unloop and exit: leaving one or two loops, and what a second run finds after exit without unloop.
: l 10 0 do i 3 = if leave then i . loop ; l .s l .s
: l2 3 0 do 10 0 do i 2 = if leave then j i + . loop loop ; l2 .s
: lp 20 0 do i 9 > if leave then i . 4 +loop ; lp .s
: lq 0 0 ?do leave loop ; lq .s
\ unloop then exit: every run makes the passes 0 to 5 and leaves the stack as it was.
: ue 10 0 do i . i 5 = if unloop exit then loop ; ue .s ue .s
\ exit without unloop: the second run finds the loop busy; 10 and 0 stay, the body resumes at index 5 and exits.
: ne 10 0 do i . i 5 = if exit then loop 99 . ; ne .s ne .s
drop drop
\ Two unloops release the inner and then the outer loop before exit.
: u2 3 0 do 3 0 do j i + . j 1 = i 1 = and if unloop unloop exit then loop loop ; u2 .s u2 .s
' ue decompile
