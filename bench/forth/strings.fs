\ Building a string object by appending, emptied every 100 appends.
" " string acc
300 char[]: text
: run ( n -- ) 0 do acc " ab" str+ drop i 100 mod 99 = if acc " " str= drop then loop acc text str>cstr text char[]_len . ;
