\ Errors inside included files end the file, every file that included it and the console line; an include of itself ends with error 31; bad operands are reported and the interpreter goes on.
" bad.fs" include 8 .
.s
" nested.fs" include 9 .
.s
" fault.fs" include 11 .
.s 4 half . . . .
" self.fs" include 55 .
.s 1 2 + . : later 6 7 * ; later .
include 12 .
.s 12345 include 13 .
.s
