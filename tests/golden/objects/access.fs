\ Member access: -> and -: interpreting and compiled, access checks when compiling, member names and -: chains inside method bodies, this.
class: Pt [dword] secret m: hidden ." hidden " m; public: [dword] x [dword] y m: show ." Pt " x @ . y @ . m; m: Pt 0 secret ! m; class;
Pt p
\ Interpreting: every member is reachable, private ones too; data members leave their address.
3 p -: x ! 4 p swap drop -> Pt y ! p -: show p -: hidden 9 p -: secret ! p -: secret @ .
\ Compiled: an instance word compiles its address, -: compiles the member; -> takes the address at run time.
: px p -: x ; : sy ( a -- ) -> Pt y @ . ; : sh p -: show ;
px @ . p swap drop sy sh
\ Compiling an access to a private member or method is refused; the error leaves the definition open, the next line ends it.
: bad1 p -: secret ;
;
: bad2 -> Pt secret ;
;
: bad3 p -: hidden ;
;
: bad4 -> Pt hidden ;
;
\ Unknown members: error 23 interpreting and compiling; -> of an unknown class: error 1.
p -: nosuch
: bad5 p -: nosuch ;
;
p swap drop -> Nope x
depth . drop
\ Inside methods: bare member names (private ones too), method names, embedded objects followed with -: chains.
class: Box public: [class] Pt pos [dword] w m: dup ." method-dup " m; m: fill 1 pos -: x ! 2 pos -: y ! 5 w ! pos -: show dup m; m: peek pos -: x @ . w @ . m; class;
Box bx bx -: fill bx -: peek
\ A chain must go on with -:, and reaches only public members of the embedded class.
class: Bad1 public: [class] Pt pos m: go pos x m; class;
m; class;
class: Bad2 public: [class] Pt pos m: go pos -: nosuch m; class;
m; class;
class: Bad3 public: [class] Pt pos m: go pos -: secret m; class;
m; class;
class: Bad4 public: [class] Pt pos m: go pos -: hidden m; class;
m; class;
\ Two levels of embedding and a derived class using its base's members by name.
class: Frame public: [class] Box inner m: deep 7 inner -: pos -: x ! 8 inner -: pos -: y ! inner -: pos -: y @ . inner -: pos -: show m; class;
Frame fr fr -: deep
class: Sub := Pt public: m: both x @ . y @ . show m; class;
new Sub constant ns  6 ns -> Sub x !  7 ns -> Sub y !  ns -> Sub both
\ Inheriting before any section word is private: the base's data become private in the derived class, its public methods stay public.
: sx -> Sub x ;
;
: ss -> Sub show ; ns ss ns delete
\ this gives the current instance of a class: the one its method runs on, 0 outside any method.
0 variable Mcd
class: Me public: [dword] v m: where Mcd @ this m; class;
Me me me drop Mcd !  me -: where me swap drop - .  new Me dup -> Me where swap - .
Mcd @ this .
