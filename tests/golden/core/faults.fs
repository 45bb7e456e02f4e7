\ Faults become error 31 and the interpreter goes on: division faults, a huge allot, runaway recursion, a bad execution token.
5 0 mod
5 0 /mod
-2147483648 -1 /
7 .
create huge 2147483647 allot
: deep recurse ; deep
depth .
12345 execute
: after 1 0 mod 2 ; after . .
