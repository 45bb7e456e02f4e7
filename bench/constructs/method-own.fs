\ A method of a class that has a base class, called on an instance in a counted loop; the
\ method increments a member of its own class.
class: Parent public: [dword] hits m: bump hits @ 1 + hits ! m; class;
class: Child public: := Parent [dword] extra m: tick extra @ 1 + extra ! m; class;
Child d
: run ( n -- ) 0 d -: extra ! 0 do d -: tick loop d -: extra @ . ;
