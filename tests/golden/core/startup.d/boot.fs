1 2 + .
: hi 42 . ;
:
named 7 . ;
hi named