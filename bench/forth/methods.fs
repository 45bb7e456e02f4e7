\ Method calls on a class instance in a counted loop.
class: Counter public: [dword] hits m: bump hits @ 1 + hits ! m; class;
Counter c
: run ( n -- ) 0 c -: hits ! 0 do c -: bump loop c -: hits @ . ;
