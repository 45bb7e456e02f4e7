\ Bad operands of the string words: null and wild addresses fault (error 31), missing operands are never used, huge and negative counts fault before a byte is written (base stays 10), and the interpreter goes on.
8 char[]: buf 100 char[]: big " abc" string s
0 char[]_len
123456789 char[]_len
s 0 str>cstr
s -4 str>cstr
5 buf str>cstr
0 s cstr>str
300000000 s cstr>str
buf 5 cstr>str
buf 0 strcpy
0 buf strcpy
buf 0 3 strncpy
-1 buf 3 strncpy
buf 0 2 memcpy
123456789 buf 2 memcpy
0 65 2 memset
0 3 type
200000000 3 type
1000 count
depth . cr
char[]_len
. depth . cr
count
. . depth . cr
3 type
depth . s str>cstr
depth . buf strcpy
depth . buf big strncpy
depth . 2 memcpy
depth . 65 3 memset
depth . cr
base 65 2000000000 memset
base 65 -1 memset
buf base -1 memcpy
buf base 1073741824 memcpy
base buf -5 strncpy
10 . base @ . cr
-5 char[]: nope
nope
2147483647 char[]: huge
big 2147483647 type big 65 8 memset big 2147483647 type cr
buf msize . big msize . depth . cr
