\ Number conversion: strtoul forms in the current base, clamping, and tokens that are not numbers.
-1 . 4294967295 . 99999999999 . -5 . +7 . -4294967296 .
hex ff . FF . 0x10 . 0X1f . decimal
ff
1.5
10.
0 base ! 010 . 0x1f . 12 . decimal
0 base ! 08
decimal 1 base ! 5
decimal 37 base ! 5
decimal 36 base ! zz . decimal
-
+
