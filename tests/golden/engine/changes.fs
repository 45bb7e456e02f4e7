\ Words that run many times and words changed after they ran, on both engines: a does> word, constants and variables called in a loop, method calls in a loop and from a method, field words added to a structure after a word using it has run (the size literal is rewritten), and a loop word's listing after its cells changed.
: cellvar create 4 allot does> ;
: konst create 4 allot does> @ ;
cellvar v5 5 v5 ! konst k0
: dl 0 5 0 do v5 @ + k0 + loop . ; dl 9 v5 ! dl cr
10 constant ten 0 variable acc
: cv 4 0 do ten acc +! loop acc @ . ; cv cv cr
class: Counter public: [dword] hits m: bump hits @ 1 + hits ! m; m: bump3 bump bump bump m; class;
Counter c
: mc 0 c -: hits ! 10 0 do c -: bump loop 3 0 do c -: bump3 loop c -: hits @ . ; mc mc cr
structure: pt +long x structure;
: mk pt new-structure msize ; mk . pt . cr
' pt >aux +long y +short z structure;
mk . pt . 0 z . cr
: lp 3 0 do i . loop ; lp lp ' lp decompile
depth .
