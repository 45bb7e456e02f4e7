\ A word made by a defining word with an empty does> part, added to with +! in a loop.
: cellvar create 1 cells allot does> ;
cellvar hits
: run ( n -- ) 0 hits ! 0 do i 3 and hits +! loop hits @ . ;
