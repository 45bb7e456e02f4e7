\ Conditionals, indefinite loops, counted loops and the case statement.
: sign-of ( n -- ) dup 0< if drop ." negative" else 0= if ." zero" else ." positive" then then ;
-5 sign-of space 0 sign-of space 9 sign-of cr
: squares ( n -- ) 1+ 1 do i dup * . loop ;
5 squares cr
: countdown ( n -- ) begin dup . 1- dup 0= until drop ;
5 countdown cr
: gcd ( a b -- g ) begin dup while tuck mod repeat drop ;
84 36 gcd . cr
: evens ( n -- ) 0 do i . 2 +loop ;
10 evens cr
: table ( -- ) 4 1 do 4 1 do i j * . loop cr loop ;
table
: first-over ( limit -- ) 100 0 do i dup * over > if i . leave then loop drop ;
50 first-over cr
: day ( n -- ) case 0 of ." Sunday" endof 6 of ." Saturday" endof ." a weekday" endcase ;
0 day space 3 day space 6 day cr
: fact ( n -- n! ) dup 1 > if dup 1- recurse * then ;
10 fact . cr
