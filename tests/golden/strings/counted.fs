\ Counted strings with count, the 8000-character cut of type, char and [char], source, >in, state and depth.
: cs c" hello" ; cs count type cs count nip . cs count drop cs - . cr
8 char[]: len 70000 len ! len count nip . 63999 len ! len count nip . -3 len ! len count nip . 0 count . . cr
8005 char[]: long long 97 8005 memset 98 long 7999 + c! 99 long 8000 + c! long 9000 type cr
char A . char Abc . char - . char é . cr
char 7
char -9
char
[char] x
: c7 [char] 7 ; : cx [char] xyz ; c7 . cx . cr
source type cr
source nip . >in @ . cr
>in @ 20 + >in ! 1 . 2 . 3 . cr
state @ . : during state @ . ; immediate : x during ; during cr
depth . 1 2 3 depth . . . . cr
