\ d>f and f>d: truncation toward zero, wrapping of 64-bit values to their low cell, 0 for NaN, infinities and values beyond 64 bits.
: pow2 2 d>f d>f f** ;
7 d>f 2 d>f f/ f>d . -7 d>f 2 d>f f/ f>d . 29 d>f 10 d>f f/ f>d . -29 d>f 10 d>f f/ f>d . 1 d>f 3 d>f f/ f>d . -1 d>f 3 d>f f/ f>d .
2147483647 d>f f>d . -2147483648 d>f f>d . 2147483647 d>f 1 d>f f+ f>d . -2147483648 d>f 1 d>f f- f>d .
3 d>f 1000000000 d>f f* f>d . 40 pow2 5 d>f f+ f>d . 40 pow2 5 d>f f+ fnegate f>d .
63 pow2 1024 d>f f- f>d . 63 pow2 fnegate 2048 d>f f+ f>d . 63 pow2 fnegate f>d .
63 pow2 f>d . 63 pow2 2048 d>f f+ f>d . 63 pow2 fnegate 2048 d>f f- f>d . 100 pow2 f>d . 1000 d>f fexp f>d . 1000 d>f fexp fnegate f>d . -1 d>f fsqrt f>d .
