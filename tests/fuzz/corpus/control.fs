: t 0 > if 1 else 2 then . ; 5 t -5 t
: c 10 0 do i . loop ; c
: b 3 begin dup . 1- dup 0= until drop ; b
: k case 1 of 10 endof 2 of 20 endof 0 endcase . ; 2 k
: w begin dup while 1- repeat ; 4 w .
