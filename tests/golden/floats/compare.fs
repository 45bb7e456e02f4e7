\ Float comparisons push 1 or 0 on the data stack; a NaN counts as below zero and as zero, and unordered operands as less.
: nan -1 d>f fsqrt ;
2 d>f 3 d>f f< . 2 d>f 3 d>f f<= . 2 d>f 3 d>f f> . 2 d>f 3 d>f f>= .
3 d>f 2 d>f f< . 3 d>f 2 d>f f<= . 3 d>f 2 d>f f> . 3 d>f 2 d>f f>= .
2 d>f 2 d>f f< . 2 d>f 2 d>f f<= . 2 d>f 2 d>f f> . 2 d>f 2 d>f f>= .
nan 2 d>f f< . nan 2 d>f f<= . nan 2 d>f f> . nan 2 d>f f>= . 2 d>f nan f< . 2 d>f nan f<= . 2 d>f nan f> . 2 d>f nan f>= .
0 d>f f0= . 5 d>f f0= . 0 d>f fnegate f0= . nan f0= . -5 d>f f0< . 5 d>f f0< . 0 d>f f0< . 0 d>f fnegate f0< . nan f0< .
1000 d>f fexp 1000 d>f fexp f< . 1000 d>f fexp 1000 d>f fexp f<= . 1000 d>f fexp fnegate f0< .
