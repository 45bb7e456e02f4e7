\ Named string objects: each use gives the same object, the copy is independent of its source, and the defining errors leave the operand.
: show ( s -- ) 91 emit printstring 93 emit cr ;
" first" string a
a a str== . a show
a " again" str= drop a show
a string b b " !" str+ drop a show b show
: uses-a a ; uses-a " +" str+ drop a show
" dup" string dup
depth . drop cr
" 12" string 12
depth . drop cr
" x" string
depth . drop cr
string nothing
nothing show
0 string zero
zero show
5 string bad
bad
: mk string ; immediate
: late " t" mk named
; depth . cr
