\ Errors inside running compiled words: a fault and a reported error deep in recursion (the innermost five records), underflows with their stand-in 0 inside a loop (the live loop cells in the listing), fused operations that underflow, a fault in a word called from nested loops, and division by zero in a loop. An error drops the rest of its line, so each case has a line of its own.
: down ( n -- ) dup if 1- recurse else drop 0 @ then ;
1000 down
.s
: down2 ( n -- ) dup if 1- recurse else drop drop then ;
1000 down2
.s
: sum2 0 2 0 do + loop ;
sum2
.s drop
: f1 dup 5 < if 1 then ;
f1
.s drop drop
: f2 5 + ;
f2
.s drop
: f3 3 0 do drop 7 loop ;
f3
.s drop
: inner ( n -- ) 3 = if 0 @ then ;
: outer 3 0 do 3 0 do i j + inner loop loop ;
outer
.s
: dv 3 0 do 10 i / . loop ;
dv
.s
