\ Colon definitions: checked names, : ignored while compiling, an open definition across lines and errors.
: sq dup * ; 5 sq .
: 12 ;
;
: dup ;
: a 1 ; : a 10 ;
a .
: b 2 ; : c : b ; c .
:
: spans 1
2 + ; spans .
: broken 1 nosuch 2
; broken .s
