\ Data-stack words nip, tuck, pick, roll and the pair words, with positions out of range (error 17) and missing cells read as 0.
1 2 nip . depth . cr
1 2 tuck . . . cr
1 2 3 2 pick . . . . cr
1 2 3 0 pick . 1 pick . . . . cr
1 2 3 2 roll . . . cr
1 2 3 1 roll . . . 1 2 3 0 roll . . . cr
1 2 3 3 pick
. . . . cr
1 2 3 5 roll
. . . depth . cr
1 2 3 -1 pick
. . . . cr
1 2 3 -1 roll
. . . depth . cr
1 2 3 4 2swap . . . . 1 2 3 4 2over . . . . . . cr
1 2 2dup . . . . 1 2 3 2drop . depth . cr
2 nip
. depth . cr
2 tuck
. . . cr
2 2dup
. . . . cr
1 2swap
. . . . cr
1 2 2over
. . . . . . cr
2drop
depth . cr
