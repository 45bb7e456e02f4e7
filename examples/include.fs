\ include: the file's words run first, then the rest of the line; here greeting.fs defines greet.
" greeting.fs" include greet cr
3 times-greet
