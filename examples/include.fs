\ include: the file's words run first, then the rest of the line; here greeting.fs defines greet.
\ Run from the repository's root: the file is named from there.
" examples/include.d/greeting.fs" include greet cr
3 times-greet
