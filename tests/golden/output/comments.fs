\ Comments: ( to the closing parenthesis on its line, \ and // to the end of the line.
( a comment ) 1 .
( no closing parenthesis here 2 .
3 (
.
1 2 \ 3 4
.s
5 // 6
.s
: w ( n -- n ) 1 + ; 9 w .
