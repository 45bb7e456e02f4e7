\ vocabulary, definitions, forth and is-in-voc: where new words go, which vocabulary finds a name, and the errors of vocabulary.
vocabulary tools " tools" is-in-voc cr
\ Before tools runs its vocabulary is not current: new words still go to forth.
: hammer 1 ; " hammer" is-in-voc cr
tools definitions : saw 2 ; " saw" is-in-voc cr saw . hammer . cr
\ After forth the words of tools are still found; new words still go to tools until definitions.
forth saw . " saw" is-in-voc cr : drill 4 ; " drill" is-in-voc cr
forth definitions : nail 5 ; " nail" is-in-voc cr
\ A vocabulary made while tools is current has its word in tools.
tools definitions vocabulary sub forth definitions " sub" is-in-voc cr
\ forth and definitions are immediate and act while compiling; a vocabulary word is compiled as a call.
tools : early tools forth drill ; ' early decompile
" nothing-here" is-in-voc cr
\ Errors: an existing word name (4), a number-like name (3), inside a definition (13), no name left (5).
vocabulary tools
vocabulary dup
vocabulary 42
: v vocabulary inner
;
vocabulary
\ is-in-voc on an empty stack reports the underflow only; a cell that is no string object faults (31).
is-in-voc
5 is-in-voc
