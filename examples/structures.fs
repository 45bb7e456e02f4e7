\ Record structures: a layout of named fields and zeroed instances.
structure: point +long x +long y structure;
structure: rect 2 point +object[] corners +short color structure;
point . rect . cr
rect new-structure constant r
3 r 0 corners x ! 4 r 0 corners y ! 30 r 1 corners x ! 40 r 1 corners y ! 7 r color w!
: width ( rect -- n ) dup 1 corners x @ swap 0 corners x @ - ;
: height ( rect -- n ) dup 1 corners y @ swap 0 corners y @ - ;
r width . r height . r color w@ . cr
r msize . r delchar[] . cr
