\ Six uses of structure fields in a counted loop: each field stored and fetched.
structure: triple +long a +long b +long c structure;
triple new-structure constant t
: run ( n -- ) 0 swap 0 do i t a ! t a @ t b ! t b @ t c ! t c @ + 65535 and loop . ;
