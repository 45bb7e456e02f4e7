\ The number base: hex, decimal, octal, base @, >number conversion.
hex base @ . decimal base @ . octal base @ decimal .
create buf 8 allot ;create
49 buf c! 50 buf 1 + c! 120 buf 2 + c! 52 buf 3 + c!
0 0 buf 4 >number . buf - . . .
49 buf 2 + c! 0 0 buf 4 >number . buf - . . .
5 0 buf 2 >number . buf - . . .
102 buf c! 70 buf 1 + c! hex 0 0 buf 2 >number decimal . buf - . . .
0 0 buf 0 >number . buf - . . .
