\ Number output in the current base: signs only in base 10, lower-case digits, doubles.
5 . -5 . -1 u. 0 . -2147483648 .
hex 255 . -1 . -1 u. decimal
-1 -1 d. 0 1 du. -1 -1 du. 0 -2147483648 d.
hex -1 -1 d. decimal
2 base ! 10 . decimal 36 base ! 35 . decimal
0 base ! 12 . decimal
