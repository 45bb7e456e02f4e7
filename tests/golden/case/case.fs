\ case/of/endof/endcase: the matching clause consumes the selector, no match leaves it for the default code and after endcase.
: t case 1 of 10 endof 2 of 20 endof 99 endcase ; 1 t .s drop 2 t .s drop 3 t .s drop drop
\ Clauses are tried in order: only the first of two equal tests runs.
: f case 5 of 1 endof 5 of 2 endof endcase ; 5 f .s drop
\ No clause at all: the selector stays.
: u case endcase ; 7 u .s drop
\ The default code sees the selector.
: d case 1 of 111 endof dup . 1000 + endcase ; 1 d . 4 d .
\ Test values may be computed, the selector comes from below.
: g case 2 3 + of 55 endof 10 dup * of 100 endof -1 endcase ; 5 g . 100 g . 6 g . .
\ Two deep: the inner statement selects on its own selector and returns to the outer clause's endof.
: n case 1 of case 10 of 110 endof 20 of 120 endof 199 endcase endof 2 of 200 endof 999 endcase ;
10 1 n .s drop 20 1 n .s drop 30 1 n .s drop drop 0 2 n .s drop drop 0 3 n .s drop drop drop
\ Inside a loop each pass selects again.
: l 4 0 do i case 0 of ." zero " endof 2 of ." two " endof ." other " endcase loop ; l
' t decompile
