\ Mismatched structures: error 7 per missing aux cell, error 9 for a negative begin value; patches stay in the word being compiled.
\ then with an empty aux stack: four underflows, nothing patched.
: x1 1 then
; ' x1 decompile
\ until with an empty aux stack: two underflows, then Literal(0) and the call.
: x2 until
; ' x2 decompile
\ A definition that leaves an if open keeps its pairs; the next then takes them and patches its own word only.
: x3 if ;
: x4 1 2 3 4 then ; ' x4 decompile ' x3 decompile
\ A begin value of -1 (the else pair of an unfinished if) is error 9 for until, while, again and repeat.
: y1 if until
; ' y1 decompile
: y2 if while
; ' y2 decompile
: y3 again
; ' y3 decompile
: y4 if begin repeat
; ' y4 decompile
\ then inside a begin takes the begin pair and a stale if pair: the stale index lands in x8 only.
: x8 begin 7 8 then ; ' x8 decompile ' y1 decompile
