\ Included by include.fs.
: greet ." Hello from greeting.fs" ;
: times-greet ( n -- ) 0 do greet cr loop ;
