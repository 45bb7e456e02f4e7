\ A hierarchy made, used and deleted: two bases, a derived class with embedded objects and arrays; constructor and destructor order, base parts.
0 variable a-at  0 variable c-at  0 variable b-at
class: A public: [dword] ax m: A ." A( " ax a-at ! m; m: ~A ." ~A " m; m: twice ax @ 2 * m; class;
class: C public: [word] cw 3 [dwords] carr m: C ." C( " cw c-at ! m; m: ~C ." ~C " m; class;
class: Pt public: [dword] x [dword] y m: Pt ." Pt( " m; class;
class: B public: [byte] tag := A [class] Pt origin := C 2 [classes] Pt corners 4 [bytes] buf m: B ." B( " tag b-at ! m; m: ~B ." ~B " m; class;
\ Base constructors run last declared base first, then the class's own; embedded objects are not constructed.
new B constant nb
nb msize .
\ Each base constructor sees the address of its base part (A at 1, C at 13); B's own sees the instance.
a-at @ nb - . c-at @ nb - . b-at @ nb - .
\ Own members at their offsets; arrays take an index below the address.
nb -> B tag nb - . nb -> B origin nb - . 0 nb -> B corners nb - . 1 nb -> B corners nb - . 3 nb -> B buf nb - .
\ A base member reached through the derived class lies in its base part: the part's offset plus its offset within the base.
nb -> B ax nb - . nb -> B cw nb - . 2 nb -> B carr nb - .
\ An inherited method runs with this = the address of its base part.
7 nb -> B ax ! nb -> B twice .
\ Destructors run in the same order as constructors; then the block is released.
nb delete nb msize .
\ An instance word constructs when it is defined and leaves cd and the address when run.
B inst
inst swap drop constant ib  a-at @ ib - . ib msize . depth .
\ A class deriving from a derived class runs every constructor and reaches the grandparent's methods.
class: D := B public: [dword] dx m: D ." D( " m; m: ~D ." ~D " m; class;
new D constant nd
a-at @ nd - . c-at @ nd - . b-at @ nd - . nd msize .
5 nd -> D ax ! nd -> D twice . nd delete
