\ Arithmetic on the data stack, double cells, number bases and pictured output.
2 3 + 4 * .                      \ 20
7 2 /mod . .                     \ quotient 3, remainder 1
-7 2 / . -7 2 mod .              \ division truncates toward zero: -3 -1
100000 100000 m* d.              \ a double-cell product: 10000000000
hex ff . decimal 255 . 2 base ! 1010 . decimal
: money ( cents -- addr len ) <# # # 46 hold #s 36 hold #> ;
123456 money type cr
: .signed ( n -- ) dup abs <# #s swap sign #> type space ;
-42 .signed 42 .signed cr
