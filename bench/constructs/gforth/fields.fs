\ Six uses of structure fields in a counted loop: each field stored and fetched.
begin-structure triple field: a field: b field: c end-structure
create t triple allot
: run ( n -- ) 0 swap 0 do i t a ! t a @ t b ! t b @ t c ! t c @ + 65535 and loop . ;
