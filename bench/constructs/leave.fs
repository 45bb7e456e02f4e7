\ leave out of an inner counted loop at a pass that depends on the outer index.
: run ( n -- ) 0 swap 0 do 10 0 do i j 3 and = if leave then 1+ loop loop . ;
