1 2 + . 7 2 /mod . . -5 abs .
hex ff . decimal 10 base ! 100 .
1 0 / 
2147483647 1 + . 5 s>d d. 3 4 um* du.
1 2 3 rot -rot swap over drop .s
