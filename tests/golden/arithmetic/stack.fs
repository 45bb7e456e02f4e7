\ Data-stack words and their results on missing operands.
1 2 3 rot .s
drop drop drop 1 2 3 -rot .s
drop drop drop 1 2 over .s
drop drop drop 0 ?dup .s
drop 3 ?dup .s
drop drop dup
.s
drop drop swap
.s
drop drop 9 swap
.s
drop drop over
.s
drop drop drop 9 over
.s
drop drop drop drop
.s
?dup
.s
