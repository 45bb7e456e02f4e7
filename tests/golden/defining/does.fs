\ create ... does>: each created word pushes its own block and runs the does-part.
: maker create 4 allot does> 1 + ;
maker m1 maker m2
m1 m2 - 0 = . m1 msize . m1 1 - msize .
: cellvar create 4 allot does> ;
cellvar k 7 k ! k @ . cellvar k2 9 k2 ! k @ . k2 @ .
: konst create 4 allot does> @ ;
konst seven
does>
3 rundoes>
;create
