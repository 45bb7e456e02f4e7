\ The memory words' accesses: cells and 16-bit values little-endian, `c@` sign-extending and `w@` zero-extending, stores keeping the low bytes, `+!` wrapping, `2@` and `2!` with x2 at the address; then each word on an invalid address (error 31) and with its operands missing (error 7), leaving the stack as the word leaves it and the bytes unchanged.
create b 16 allot ;create
: clear ( ... -- ) depth 0 ?do drop loop ;
hex 12345678 b ! b c@ . b 1 + c@ . b 3 + c@ . b w@ . b 2 + w@ . decimal cr
-1 b c! b c@ . b @ . 255 b 1 + c! b 1 + c@ . b w@ . b 2 + c@ . cr
65537 b w! b w@ . b @ . -1 b 2 + w! b 2 + w@ . b @ . cr
2147483647 b ! 1 b +! b @ . -1 b +! b @ . -2 b +! b @ . cr
1 2 b 4 + 2! b 4 + 2@ . . b 4 + @ . b 8 + @ . cr
5 b 12 + ! b 12 + @ . cr
7 0 !
.s clear b @ . cr
7 -1 c!
.s clear b c@ . cr
7 65535 w!
.s clear cr
7 -4 +!
.s clear cr
1 2 0 2!
.s clear cr
0 @
.s clear cr
-1 c@
.s clear cr
65535 w@
.s clear cr
-8 2@
.s clear cr
!
.s clear cr
b c!
.s clear b c@ . cr
+!
.s clear cr
1 2!
.s clear cr
@
.s clear cr
2@
.s clear cr
w@
.s clear cr
: t ( addr -- x ) dup @ swap c@ + ; b t . 0 t
.s clear cr
: u ( x addr -- ) 2dup ! +! ; 3 b u b @ . 3 -1 u
.s clear b @ . cr
