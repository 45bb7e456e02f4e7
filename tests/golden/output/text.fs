\ Characters, blanks, cr and string literals.
65 emit 321 emit 0 emit 66 emit
3 spaces 42 emit 0 spaces -2 spaces 43 emit space 44 emit cr 45 emit
: hi ." hello" ; hi
: hi2 ."  hi" ; hi2
: open ." rest of the line
; open
: last ."
;
." hello"
" abc" printstring " again" printstring
: lit " in a word" printstring ; lit lit
printstring
" unterminated text
printstring
