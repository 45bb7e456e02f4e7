\ Control words typed outside a definition: they only rewrite the return record at depth 0 (the base record).
1 2 then begin .s drop drop
\ A false if jumps to X: the base record's index becomes 9, as the next error's dump shows.
0 9 9 if .s
drop
\ A true flag leaves the record alone (it still says 9).
5 6 7 if .s
drop
\ else, repeat and again jump unconditionally; until and while only on a false flag.
4 else 1 5 until
drop
0 6 while 1 7 while
drop
3 repeat
drop
8 again
drop
\ A missing flag and missing operands report underflows.
if
