\ if/else/then: both branches, any non-zero flag is true, two deep, compiled shapes, missing flag and missing then.
: t if 1 else 2 then ; 5 t . 0 t . -7 t . .s
: u if 1 then ; 0 u .s -1 u . .s
: s if if 1 else 2 then else 3 then ; -1 -1 s . 0 -1 s . 0 0 s . . .s
: n if 10 swap if 11 then 12 else 20 swap if 21 else 22 then then ; 1 1 n . . . 0 1 n . . 1 0 n . . 0 0 n . .
' t decompile
' u decompile
' s decompile
\ A missing flag reports the underflow and counts as false.
t
.s
\ Without then the placeholders stay -1: a false flag runs on into the true part.
: h if 1 ; 0 h . .s
' h decompile
