\ String objects: compare, append, copy and take substrings of named strings in place; bad operands are reported and change nothing.
: show ( s -- ) 91 emit printstring 93 emit cr ;
" abc" string s1 " de" string s2 " abc" string s3 " ab" string s4 " hello" string hw " " string part
s1 s2 str== . s1 s1 str== . s1 s3 str== . s4 s3 str== . s3 s4 str== . depth . cr
s1 s2 str+ show s1 show s2 show
s1 s2 str= show s1 show s1 s2 str== . cr
s4 s4 str+ show
part hw 1 3 substr show
part hw 5 2 substr show
part hw 3 10 substr show
part hw 0 -1 substr show
part hw 6 1 substr
part show depth . cr
part hw -1 2 substr
part show hw show
s1 5 str+
s1 ' dup str=
" xyz" 5 str==
5 hw 0 2 substr
part 0 0 2 substr
s1 show part show depth . cr
s1 str+
. depth . cr
str==
. depth . cr
hw 1 2 substr
. depth . cr
