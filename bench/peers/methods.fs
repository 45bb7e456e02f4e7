\ Method calls on a mini-oof object in a counted loop; the method increments a field.
require mini-oof.fs
object class
  cell var hits
  method bump ( o -- )
end-class Counter
:noname ( o -- ) hits dup @ 1 + swap ! ; Counter defines bump
Counter new constant c
: run ( n -- ) 0 c hits ! 0 do c bump loop c hits @ . ;
