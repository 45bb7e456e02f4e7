\ Trace lines of compiled accesses through a base part at a non-zero offset: entry tails show the address given, this and the class data line the part's address (4 past the instance).
class: Base public: [dword] a m: .a a @ . m; class;
class: Derived public: [dword] own := Base m: own+a own @ a @ + . m; class;
new Derived constant d  7 d -> Derived a !  30 d -> Derived own !
: ga d -> Derived a @ ;  : pa d -> Derived .a ;  : pb d -> Derived own+a ;
traceon ga . pa pb traceoff
