\ The lines of the README tour, which must keep running as documented.
2 3 + .
7 2 /mod . .
hex ff . decimal
1 2 3 .s
: square dup * ;   5 square .
: sign-of dup 0< if drop ." negative" else 0= if ." zero" else ." positive" then then ;
-5 sign-of
: squares 1+ 1 do i dup * . loop ;   5 squares
: gcd begin dup while tuck mod repeat drop ;   84 36 gcd .
: fact dup 1 > if dup 1- recurse * then ;   10 fact .
7 constant seven   seven .
0 variable total   5 total !   total @ .
: cellvar create 4 allot does> ;   cellvar hits   1 hits !   hits @ .
" Hello" string greeting   greeting " , world" str+ printstring
: shout s" loud!" type ;   shout
class: Point public: [dword] x [dword] y m: .point x @ . y @ . m; class;
new Point constant p   3 p -> Point x !   4 p -> Point y !   p -> Point .point
1 0 /
nosuch
