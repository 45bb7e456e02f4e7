\ do ... loop and ?do: passes, signed limits, one pass when start is not below the limit, two deep with i and j, the compiled shape.
: t 5 0 do i . loop ; t .s
: t2 3 0 do 2 0 do j i + . loop loop ; t2 .s
: t3 0 -3 do i . loop ; t3 .s
: t4 0 10 do i . loop ; t4 .s
: t5 do i . loop ; 3 -2 t5 .s 1 1 t5 .s
: q ?do i . loop ; 3 0 q .s 5 5 q .s 0 7 q .s
: q2 ?do i . 1 +loop ; 5 5 q2 .s
: p1 do i . 1 +loop ; 5 5 p1 .s
drop
\ Loops after one another each have their own cells.
: seq 2 0 do i . loop 12 10 do i . loop ; seq .s
\ Three deep: j is the loop right around the innermost one.
: deep 2 0 do 20 10 do 300 100 do j . 100 +loop loop loop ; deep .s
' t decompile
' q decompile
\ The cells are idle again after the loop; a finished loop runs afresh.
t t
