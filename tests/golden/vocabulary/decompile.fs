\ decompile: listings of a built-in word, of user words with every element kind the compiler makes, and of an empty word.
' dup decompile
' + decompile
: e ; ' e decompile
: lit -7 12 ." hello world" dup ; ' lit decompile
\ A variable is listed with its current value.
12 variable v ' v decompile 99 v ! ' v decompile
\ A vocabulary word is one primitive element.
vocabulary tools ' tools decompile
\ Errors: an empty stack (6); a cell that is no execution token faults (31).
decompile
5 decompile
