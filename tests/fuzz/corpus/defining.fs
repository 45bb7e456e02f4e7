: sq dup * ; 5 sq .
: twice
  dup + ;
21 twice .
7 constant seven seven .
0 variable count 5 count ! count @ . 3 count +! count @ .
: counter create 4 allot does> ; counter hits 1 hits ! hits @ .
' sq execute ' sq 3 swap execute .
: later postpone sq ; immediate
