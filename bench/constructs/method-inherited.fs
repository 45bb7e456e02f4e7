\ A method inherited from the base class, called on an instance of the derived class in a
\ counted loop; the method increments a member of the base class.
class: Parent public: [dword] hits m: bump hits @ 1 + hits ! m; class;
class: Child public: := Parent [dword] extra m: tick extra @ 1 + extra ! m; class;
Child d
: run ( n -- ) 0 d -: hits ! 0 do d -: bump loop d -: hits @ . ;
