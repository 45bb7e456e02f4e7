\ .s: the top ten cells in decimal from the top down, whatever the base, without changing the stack.
: clear depth 0 ?do drop loop ;
.s
1 2 3 .s . . . cr
1 2 3 4 5 6 7 8 9 10 11 12 .s depth . clear
255 -1 hex .s decimal . .
