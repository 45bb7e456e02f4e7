\ Method calls on a class instance in a counted loop.
class: Counter public: [dword] count m: bump count @ 1 + count ! m; class;
Counter c
: run ( n -- ) 0 c -: count ! 0 do c -: bump loop c -: count @ . ;
