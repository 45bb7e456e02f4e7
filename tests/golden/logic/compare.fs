\ Comparisons give -1 for true, except 0> and within, which give 1; missing operands read as 0.
3 5 < . 5 3 < . -1 1 u< . 1 -1 u< . 5 3 > . 3 3 >= . 3 4 <= . 3 4 <> . 4 4 = . 4 4 == .
5 0> . 5 0<> . -5 0< . 0 0= . 7 0= . -5 0> . 0 0<> .
5 1 10 within . 10 1 10 within . 1 1 10 within . 15 10 1 within . 5 10 1 within . 3 4 4 within .
true . false . true not . -1 not . 0 not . 1 invert .
0=
.s
drop =
.s
drop within
.s
drop -5 max
.s
drop 5 <
.s
