\ Loop words without a matching loop (error 10, error 7 for missing aux cells), and loop words typed outside a definition.
\ i, j, leave and unloop with no enclosing loop: error 10, nothing compiled.
: e1 1 i
; ' e1 decompile
: e2 5 0 do j
loop ; ' e2 decompile
: e3 leave
; : e4 unloop
; ' e3 decompile ' e4 decompile
\ loop with an empty aux stack: two underflows, then error 10 for the value 0.
: e5 loop
; ' e5 decompile
\ +loop right after an unfinished if takes its (-1, runelse) pair: error 10.
: e6 1 if +loop
;
\ unloop without exit leaves its (2, rununloop) pair on top, and the loop end takes it: error 10.
: e7 3 0 do unloop loop
; ' e7 decompile
\ Typed outside a definition the run-time words act on the base record, whose element has no cells: cells read 1001.
5 i . 7 j . 3 loop 4 unloop .s
\ rundo typed with cells that are no addresses of the interpreter: error 31.
10 0 1 2 3 do
.s
