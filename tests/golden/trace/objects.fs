\ Trace lines of the object system: methods entered and left, own and inherited member searches (methods and data), class data resolved, the aux stack in full tails, a method that switches tracing on through execute inside a word, an ambiguous inherited method.
class: A public: [dword] ax m: twice ax @ 2 * m; m: hi ." hi " m; class;
class: C public: [dword] cx m: hi ." ho " m; class;
class: B public: [dword] bx := A := C m: own bx @ m; class;
new B constant nb
3 nb -> B bx !  4 nb -> B ax !  5 nb -> B cx !
traceon nb -> B own . traceoff
traceon nb -> B twice . traceoff
traceon 1 >aux 2 >aux nb -> B cx @ . aux> aux> + . traceoff
class: K public: m: go ['] traceon execute 5 m; class; K k
: t k -: go 6 ; : w 1 2 3 4 5 6 7 8 9 10 11 t ;
w traceoff .s
traceon nb -> B hi traceoff
traceoff
