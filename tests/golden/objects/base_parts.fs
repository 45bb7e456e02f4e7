\ Members and methods of a base part that lies at a non-zero offset: addressed in that part through ->, -:, member names in method bodies and chains, at every depth, interpreted and compiled; inherited methods, constructors and destructors all see the part's cells.
\ A base after an own member: Base's constructor and methods work on the part at offset 4, and Derived reaches a there too.
0 variable Bcd
class: Base public: [dword] a m: Base 11 a ! m; m: .a a @ . m; m: set a ! m; m: me Bcd @ this m; class;
Base bproto  bproto drop Bcd !
class: Derived public: [dword] own := Base m: Derived 22 own ! m; m: both own @ . a @ . .a m; class;
new Derived constant d
d -> Derived .a   d -> Derived own @ .   d -> Derived a @ .   d -> Derived a d - .   d -> Derived me d - .
\ Two bases with data: the second one's members are its own cells, not the first one's.
class: Named public: [dword] id m: Named 7 id ! m; class;
class: Sized public: [dword] size m: Sized 3 size ! m; class;
class: Box public: := Named := Sized class;
new Box constant b
b -> Box id @ .   b -> Box size @ .   b -> Box size b - .
\ An inherited method that writes its member: read back through the derived class, the base's method, the part's address as a Base, and a method of the derived class.
5 d -> Derived set   d -> Derived a @ .   d -> Derived .a   d -> Derived me -> Base a @ .   d -> Derived both
\ The same accesses compiled into words, which both engines run: ->, -: after an instance word, the instance word's members at the console.
: ga ( addr -- n ) -> Derived a @ ;  : sa ( n addr -- ) -> Derived set ;  : pa ( addr -- ) -> Derived .a ;
Derived dd
: ddx dd -: a @ ;  : dds dd -: set ;
d ga .   6 d sa d ga . d pa   40 dds ddx .   dd -: a @ .   dd -: me dd swap drop - .
: many 0 5 0 do i d sa d ga + loop ;   many .   d pa
\ A base of a base at a non-zero offset adds both offsets: Root at 4 in Mid, Mid at 8 in Top, so r lies at 12.
class: Root public: [dword] r m: Root 100 r ! m; m: bump 1 r +! m; m: .r r @ . m; m: ~Root ." ~Root " r @ . m; class;
class: Mid public: [dword] mv := Root m: Mid 200 mv ! m; m: mid-r r @ . bump m; m: ~Mid ." ~Mid " mv @ . m; class;
class: Top public: [dword] t1 [dword] t2 := Mid m: Top 300 t1 ! m; m: top-r r @ . mid-r .r m; m: ~Top ." ~Top " t1 @ . m; class;
new Top constant t
t -> Top r t - .   t -> Top mv t - .   t -> Top r @ .   t -> Top mv @ .   t -> Top t1 @ .
t -> Top .r   t -> Top bump   t -> Top .r   t -> Top mid-r   t -> Top top-r
: tr t -> Top r @ ;  : tb t -> Top bump ;  : tm t -> Top mid-r ;
tr .   tb tr .   tm tr .
\ Destructors run on the same cells: each base part's destructor prints its part's member.
t delete
\ An embedded object inside a base part: the object's members lie inside the part, reached by chains in method bodies, by -> and by the base's methods.
class: Inner public: [dword] v [dword] w m: .vw v @ . w @ . m; class;
class: Holder public: [dword] pad [class] Inner in m: Holder 9 in -: v ! 8 in -: w ! m; m: hv in -: v @ . in -: .vw m; class;
class: Outer public: [dword] o1 [byte] o2 := Holder m: ov in -: w @ . in -: .vw hv m; class;
new Outer constant o
o -> Outer in o - .   o -> Outer in -> Inner w o - .   o -> Outer in -> Inner v @ .
o -> Outer hv   o -> Outer ov
: ow o -> Outer in -> Inner w @ ;  ow .
\ An array in a base part: element i lies at the part's offset plus the array's offset plus i elements, interpreted and compiled.
class: Arr public: [byte] tag 3 [dwords] vals m: setup 3 0 do i 10 * i vals ! loop m; class;
class: HasArr public: [word] h := Arr class;
new HasArr constant ha  ha -> HasArr setup
2 ha -> HasArr vals ha - .   1 ha -> HasArr vals @ .
: vi ( i -- n ) ha -> HasArr vals @ ;  : vsum 0 3 0 do i vi + loop ;  0 vi . 2 vi . vsum .
\ The listing of a word that reaches members through a base part is that of any member access.
' ga decompile
\ An error inside an inherited method run through its part: the frames are those of the base's method and its callers.
class: Fails public: [dword] f m: boom f @ 0 / m; class;
class: User public: [dword] u := Fails m: User 3 f ! m; class;
new User constant us
: callboom us -> User boom ;
callboom 1 .
depth .
