\ String objects, counted strings, character buffers and text from the input.
" Hello" string greeting
greeting " , world" str+ printstring cr
" Hello, world" greeting str== . cr
" Hello, world" string copy
" " string part
part copy 7 5 substr printstring cr
: shout ( -- ) s" loud!" type cr ; shout
: counted ( -- ) c" counted" count type cr ; counted
20 char[]: buffer
greeting buffer str>cstr buffer char[]_len . buffer 12 type cr
char A . char Z emit cr
\ Here endcase leaves the selector: the default clause replaces it with its result.
: vowel? ( c -- flag ) case [char] a of 1 endof [char] e of 1 endof [char] i of 1 endof [char] o of 1 endof [char] u of 1 endof drop 0 endcase ;
: count-vowels ( addr u -- n ) 0 swap 0 do over i + c@ vowel? + loop nip ;
: banana s" banana" count-vowels . ; banana cr
