\ ReadEntireFile: a new block of the file's length + 1 holding the text NUL-terminated, CR LF read as LF, Ctrl-Z ending the data; 0 when the file cannot be opened.
: bytes ( addr -- ) dup c@ . dup 1+ c@ . dup 2 + c@ . dup 3 + c@ . dup 4 + c@ . dup 5 + c@ . 6 + c@ . ;
" ten.txt" ReadEntireFile dup msize . dup c@ . dup 9 + c@ . 10 + c@ .
" crlf.txt" ReadEntireFile dup msize . bytes
" ctrlz.txt" ReadEntireFile dup msize . dup c@ . dup 1+ c@ . dup 2 + c@ . dup 3 + c@ . 4 + c@ .
" empty.txt" ReadEntireFile dup msize . c@ .
" code.txt" ReadEntireFile 0 evaluate .
" missing.txt" ReadEntireFile . " sub" ReadEntireFile .
ReadEntireFile 1 .
.
