\ Double cells: low cell below, high cell on top; mixed products and divisions.
-1 s>d . . 5 s>d . .
-2 3 m* . . -2 3 um* . .
0 1 -1 um/mod . . 7 0 2 um/mod . .
-7 s>d 2 fm/mod . . 7 s>d -2 fm/mod . . -7 s>d 2 sm/rem . . 7 s>d -2 sm/rem . .
-1 -1 1 0 d+ . . 0 0 1 0 d- . . 5 0 dnegate . .
0 1 d2/ . . -1 -1 d2/ . . -2147483648 0 d2* . .
0 0 d0= . 0 1 d0= . 5 -1 d0< . -5 0 d0< .
1 0 2 0 dmax . . 1 0 2 0 dmin . . -1 -1 1 0 dmax . .
5 0 0 fm/mod
5 0 0 sm/rem
5 0 0 um/mod
0 -2147483648 -1 sm/rem
