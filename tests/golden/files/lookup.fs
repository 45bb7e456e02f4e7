\ find looks up the text of a counted string (xt and 1 for immediate words, -1 for others, caddr and 0 when not found); release, time&date.
: c-dup c" dup" ; : c-paren c" (" ; : c-none c" nosuchword" ; : c-one+ c" 1+" ; : c-short c" dup" 0 over ! ;
: shout 1 . ; immediate : c-shout c" shout" ;
c-dup find . ' dup = . c-paren find . ' ( = . c-none find . c-none = . c-shout find . execute
5 c-one+ find drop execute . c-short find . ' dup = .
0 find .s
find .s
.s 12345 find 1 .
.s
release forth . release dup . release nosuchword . release
.
time&date depth . 2024 10000 within . 1 13 within . 1 32 within . 0 24 within . 0 60 within . 0 61 within .
