\ +loop with positive and negative steps: where it ends, and when it leaves the increment behind.
: up 10 0 do i . 3 +loop ; up .s
: exact 9 0 do i . 3 +loop ; exact .s
: down1 0 10 do i . -1 +loop ; down1 .s
drop
: down3 0 10 do i . -3 +loop ; down3 .s
: step do i . dup +loop drop ; 2 4 -4 step .s -2 -4 4 step .s
drop
\ Two deep, inner step negative (each inner loop ends at its limit and leaves its -1), outer positive.
: nest 20 0 do 0 3 do j i + . -1 +loop 10 +loop ; nest .s
drop drop
\ A step of 0 stays on the index until the body changes the step.
: zero 0 3 0 do i . 1+ dup 2 < if 0 else 1 then +loop drop ; zero .s
' up decompile
