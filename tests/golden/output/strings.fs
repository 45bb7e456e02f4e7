\ s" and c" compile blocks holding their text; outside definitions they do nothing.
: s s" abc" ; s . dup c@ emit dup 1 + c@ emit dup 2 + c@ emit 3 + c@ .
: c c" abc" ; c @ . c 4 + c@ emit c 7 + c@ .
s drop 4 - msize . c msize .
s" outside" .s
: e s"
;
: e2 c"
;
