\ Digits as >number and the number conversion read them: 0-9, then a-z or A-Z for 10-35, nothing else, each below the base.
create buf 8 allot ;create
\ d36 and dbig convert one character in base 36 and base 100: its value, then 0 for a digit and 1 for none.
: d36 ( c -- ) 36 base ! buf c! 0 0 buf 1 >number decimal . drop drop . ;
: dbig ( c -- ) 100 base ! buf c! 0 0 buf 1 >number decimal . drop drop . ;
47 d36 48 d36 57 d36 58 d36 64 d36 65 d36 90 d36 91 d36 96 d36 97 d36 122 d36 123 d36 200 d36 cr
90 dbig 122 dbig 123 dbig 58 dbig cr
\ Base 0 and base 1 take no digit but 0 in >number; two digits go on from the value on the stack.
: d0 ( c -- ) 0 base ! buf c! 0 0 buf 1 >number decimal . drop drop . ;
: d1 ( c -- ) 1 base ! buf c! 0 0 buf 1 >number decimal . drop drop . ;
48 d0 49 d0 48 d1 49 d1 cr
57 buf c! 90 buf 1 + c! 36 base ! 1 0 buf 2 >number decimal . drop . . cr
\ The number conversion reads the same digits: upper and lower case in base 36, a digit at or above the base refuses the token.
36 base ! Zz . zZ . 9 . decimal cr
16 base ! fF . decimal cr
8 base ! 8
decimal 19z
decimal 1 .
