\ Host memory running out while blocks are made (twenty million, under a limit on the address space) is error 31 for the element that asked; the interpreter goes on.
: hog ( n -- ) begin 0 0 new-structure dup 0= if drop drop 0 else drop drop 1- dup then 0= until ;
20000000 hog
depth . 1 2 + .
