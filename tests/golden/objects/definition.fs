\ Class definitions: layout and sizes, counts, nesting, sections, methods, and the errors of the definition words.
\ Members follow one another without alignment: offsets 0, 1, 11 and size 15; a count of 0 or 1 makes a single member.
class: L public: [byte] a 10 [bytes] b [dword] c class;
new L constant nl  nl -> L a nl - . 0 nl -> L b nl - . nl -> L c nl - . nl msize .
class: K public: 0 [dwords] d 1 [bytes] e 2 [words] f 4 3 [arrays] g [word] h [pointer] p 2 [pointers] q class;
(decompile)-class K
new K msize .
\ An empty class has size 0; a class still open makes 0-byte instances.
class: E class; new E msize .
class: Open [dword] o new Open msize . class;
\ Nested definitions: members go to the innermost open class until its class; closes it.
class: Outer [dword] o1 class: Inner [byte] i1 class; [dword] o2 class;
(decompile)-class Outer
(decompile)-class Inner
\ protected: sets the public section; private: goes back.
class: S [dword] s1 protected: [dword] s2 private: [dword] s3 public: [dword] s4 class;
(decompile)-class S
\ A method defined twice keeps its first body; a member may share a method's name.
class: M public: m: go ." first " m; m: go ." second " m; [dword] go class;
new M -> M go
\ Errors of class: (13 while compiling, 3 for a number, 4 for a word, and 4 again for a class name already used).
: w class: Foo ;
;
class: 12
class: dup
class: L
\ class; with no class open, members with no class open (nothing popped).
class;
[dword] x
5 [bytes] y
depth . drop
\ A member name already used by the class or by one of its bases: 27; word names and numbers are refused as member names.
class: Dup public: [dword] x [dword] x
class;
class: Base public: [dword] bx class;
class: Derived := Base [dword] bx
class;
class: Names [dword] dup
[dword] 7
class;
\ Embedding: the class itself (13), an unknown class (21 with its name).
class: Self [class] Self me
[class] Nope n
class;
\ Methods: m: inside m: (13), a number as name (3), no class open (21), m; outside a method (1 interpreting, 26 compiling).
class: Meth public: m: one m: two
m; class;
class: Meth2 m: 12
class;
m: lonely
m;
: plain m; ;
;
\ A ; inside a method ends an ordinary word: m; then reports 1 and the class keeps the open method (25 for the next m:).
class: Semi public: m: early ." early " ; early
m;
m: next
class;
\ A class word while its class is open (13); while compiling (13, the class description stays on the stack).
class: Busy Busy b
class;
: uses Busy q ;
; depth . drop
