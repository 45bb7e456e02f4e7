\ Bad input to the object words: the documented reports, and no access outside valid memory.
class: P public: [dword] v m: P 1 v ! m; m: ~P ." ~P " m; class;
P p  p swap drop constant pa  p drop constant pcd
\ this at the console: a class without a current instance gives 0; a cell that is no class description, or none, is reported and gives 0.
pcd this .
12345 this
. pa this
. this
. depth .
\ -: without a class description below the address, or with a cell that is none, interpreting and compiling.
pa -: v
depth . 0 pa -: v
depth . -: v
depth . : cq 0 -: v ;
; depth .
\ delete: of an address that starts no block, of a block that is no instance (left as it was), of a freed instance (nothing), of nothing.
12345 delete 0 delete depth .
create buf 10 allot ;create buf delete buf msize .
new P dup delete dup msize . delete depth .
delete
\ Unknown classes: new (21), -> (1), [class] (21 with the name); an unknown member (23).
new Nope
pa -> Nope v
drop class: Holder [class] Nope n
class;
pa -> P nosuch
depth .
\ Missing names at the end of a line: -> and -: stop quietly while interpreting; while compiling, and for new and class words, error 5.
pa ->
pa -> P
pcd pa -:
depth . drop drop drop drop
: m1 -> P
;
new
P
depth . drop
\ Inheritance of itself, of a name that is no word, outside a class, while compiling.
class: Self := Self
class;
class: Other := nosuchword
class;
:= P
: m2 := P ;
;
\ A base part must not lead back to its class: K holds the open class K::B as its part B, so K::B may not inherit K.
class: B class;
class: K::B class: K := B class; := K
class;
new K msize . new K::B msize .
\ A member name found in two bases: error 30, the first base's member is used.
class: A1 public: [dword] pad [dword] x class;
class: A2 public: [dword] x [dword] y class;
class: Both public: [dword] own := A1 := A2 class;
new Both constant nb
nb -> Both x
nb - . nb -> Both y nb - .
\ A size beyond the address space fails cleanly when an instance is made.
class: Huge public: 1000000000 [dwords] big class;
new Huge
depth .
\ A method that recurses without end fills the return stack: error 31, and the interpreter goes on.
class: R public: [dword] v m: r v drop recurse m; class;
new R -> R r
R rr rr drop this .
