\ Character buffers and NUL-terminated strings: char[]:, char[]_len, delchar[], conversions, strcpy, strncpy, memcpy, memset and type.
: show ( s -- ) 91 emit printstring 93 emit cr ;
10 char[]: buf 20 char[]: b2
buf msize . b2 msize . buf @ . buf 4 + @ . buf 7 + @ . buf char[]_len . cr
" abcde" string s
s buf str>cstr buf char[]_len . buf 11 type cr
" " string t buf t cstr>str t show
b2 buf strcpy b2 char[]_len . b2 20 type cr
b2 120 19 memset b2 20 type cr
b2 buf 3 strncpy b2 20 type cr
b2 buf 8 strncpy b2 20 type b2 7 + c@ . b2 8 + c@ . cr
b2 buf 0 strncpy b2 20 type cr
b2 8 + buf 3 memcpy b2 8 + 12 type cr
buf 1+ buf 4 memcpy buf 10 type cr
s buf str>cstr buf buf 1+ 4 move buf 10 type cr
buf 66 3 memset buf 10 type cr
buf 0 0 memset buf 10 type cr
97 buf c! 98 buf 1+ c! 0 buf 2 + c! 99 buf 3 + c! buf 3 type 124 emit buf 4 type 124 emit buf 1 type 124 emit buf 0 type 124 emit buf -4 type 124 emit buf 2147483647 type cr
-1 char[]: empty empty msize . cr
0 char[]: one one msize . one c@ . cr
buf delchar[] . buf delchar[] . 0 delchar[] . 12345 delchar[] . cr
5 char[]: buf
depth . drop cr
5 char[]: 77
depth . drop cr
5 char[]:
depth . drop cr
: mk char[]: ; immediate
: late 5 mk named
; depth . cr
