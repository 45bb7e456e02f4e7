\ Float arithmetic, functions and f. checked to the printed digits; f/ by zero or NaN is error 14 and pushes nothing.
: half 1 d>f 2 d>f f/ ;
1 d>f 2 d>f f+ f. 1 d>f 2 d>f f- f. 3 d>f 4 d>f f* f. 1 d>f 4 d>f f/ f. 1 d>f 3 d>f f/ f. 2 d>f 3 d>f f/ f.
2 d>f 10 d>f f** f. 2 d>f half f** f. 10 d>f 20 d>f f** f. 3 d>f fnegate f. -3 d>f fabs f. 0 d>f fnegate f.
2 d>f fsqrt f. 1 d>f fexp f. 10 d>f fln f. 1000 d>f flog f. 2 d>f flog f.
1 d>f fsin f. 1 d>f fcos f. 1 d>f ftan f. 1 d>f fasin f. 0 d>f facos f. -1 d>f facos f. 1 d>f fatan f.
1 d>f fsinh f. 1 d>f fcosh f. 1 d>f ftanh f. -1 d>f ftanh f.
2 d>f fsincos f. f. 0 d>f fsincos f. f.
1 d>f -1 d>f fatan2 f. -1 d>f -1 d>f fatan2 f. 0 d>f -1 d>f fatan2 f. 1 d>f 0 d>f fatan2 f.
1 d>f 2 d>f fmin f. 2 d>f 1 d>f fmin f. 1 d>f 2 d>f fmax f. 2 d>f 1 d>f fmax f.
-1 d>f fsqrt f. 0 d>f fln f. 2 d>f facos f. 1000 d>f fexp f. 1000 d>f fexp fnegate f. 0 d>f 0 d>f f** f.
-1 d>f fsqrt 1 d>f fmin f. 1 d>f -1 d>f fsqrt fmin f. -1 d>f fsqrt 1 d>f fmax f. 1 d>f -1 d>f fsqrt fmax f.
2147483647 d>f f. -2147483648 d>f f. 1 d>f 3 d>f f/ 3 d>f f* f. 1 d>f 3000000 d>f f/ f. 2 d>f 3000000 d>f f/ f.
1 d>f 0 d>f f/ 5 .
f.
1 d>f 0 d>f fnegate f/
1 d>f -1 d>f fsqrt f/
f.
1000 d>f fexp 0 d>f fln f/ f. 7 d>f 1000 d>f fexp f/ f.
