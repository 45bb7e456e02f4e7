\ include: the file's words run before the rest of the line; nested includes; CR LF and Ctrl-Z; a missing file or a directory does nothing; the name is cut to 255 characters.
" add.fs" include . 99 .
10 " outer.fs" include 30 .s
. . . .
" sub/inner.fs" include . 4 twice .
" ctrlz.fs" include .s
. " crlf.fs" include .s
. . " missing.fs" include .s
" sub" include .s
" aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa.fsjunk" include .s
: inc " add.fs" include ; inc 5 .s
