\ Calls inside an immediate word run even while compiling, in the words it calls and the methods it calls too, when the word left compile state, the fast engine ran it, and the reference engine took over (execute) before compile state came back: say runs (42) and is not compiled into user or muser.
: say 42 . ;
: inner ['] dup execute 1 state ! say 0 state ! ;
: imm 0 state ! 5 inner . . 1 state ! ; immediate
: user imm 7 . ;
cr user cr
class: K public: m: go ['] dup execute 1 state ! say 0 state ! m; class; K k
: immm 0 state ! 6 k -: go . . 1 state ! ; immediate
: muser immm 8 . ;
cr muser cr
' user decompile ' muser decompile
