\ Recursive Fibonacci: one call per node of the call tree.
: fib dup 2 < if drop 1 else dup 1- recurse swap 2 - recurse + then ;
: run ( n -- ) fib . ;
