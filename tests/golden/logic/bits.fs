\ Bitwise words, shifts by the low five bits of the count, and one-cell increments.
12 10 and . 12 10 or . 12 10 xor .
1 32 lshift . 1 31 lshift . 1 33 lshift . -1 1 rshift . -8 1 rshift . 1 -1 lshift .
-7 2/ . -1 2/ . 1073741824 2* . 7 1+ . 7 1- . 7 2+ . 7 2- . 100 char+ .
-2147483648 abs . -2147483648 negate . -3 abs . 3 negate . 3 7 max . 3 7 min . -3 -7 max .
1+
.s
drop 1-
.s
drop 5 or
.s
drop 5 and
.s
