\ Case words outside a definition and broken statements: no marker checks, missing aux cells read as 0.
\ Typed outside a definition: case drops, of compares and consumes or branches, endcase does nothing.
1 2 3 case .s endcase .s drop drop
7 7 0 of .s
\ A failed of keeps the selector and rewrites the base record's index (here to 9), as the next error's dump shows.
7 8 9 of .s drop
drop
\ endof typed outside jumps to what the element it names holds: the base record's element has no operand, so 1001.
0 endof
drop
\ endof with an empty aux stack: error 7 for each of its four cells; it puts two zeros back, which endcase takes.
: e 1 endof
endcase ; ' e decompile
\ endcase with an empty aux stack: error 7 twice, the call is still compiled.
: e2 endcase
; ' e2 decompile
\ A missing endcase leaves the case Literal at 0: endof branches to element 0 and the word goes on at element 1.
: m case 1 of 10 endof ; ' m decompile
5 7 1 m .s
