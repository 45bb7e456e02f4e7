\ Stack caps reached by running words, on both engines: recursion 100000 levels deep and back, runaway recursion stopped by error 31 at the return-stack cap, and pushes at the data-stack cap (16 M cells) giving error 31 at the same push; the full stack is left in place, so this case comes last.
: deep ( n -- n ) dup if 1- recurse 1+ then ;
100000 deep . cr
: climb ( n -- n ) dup if 1- recurse then 1+ ; 0 100000 climb . . cr
: runaway recurse ;
runaway
depth .
: top 16777215 0 do 1 loop ;
: more top 2 3 ;
more
depth
drop drop depth .
