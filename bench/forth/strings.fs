\ Building a string object by appending, emptied every 100 appends.
" " string acc
300 char[]: text
: run ( n -- ) 0 do i 100 mod 0= if acc " " str= drop then acc " ab" str+ drop loop acc text str>cstr text char[]_len . ;
