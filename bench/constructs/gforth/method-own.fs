\ A method of a class that has a base class, called on a mini-oof object in a counted loop;
\ the method increments a field of its own class.
require mini-oof.fs
object class
  cell var hits
  method bump ( o -- )
end-class Parent
:noname ( o -- ) hits dup @ 1 + swap ! ; Parent defines bump
Parent class
  cell var extra
  method tick ( o -- )
end-class Child
:noname ( o -- ) extra dup @ 1 + swap ! ; Child defines tick
Child new constant d
: run ( n -- ) 0 d extra ! 0 do d tick loop d extra @ . ;
