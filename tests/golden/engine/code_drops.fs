\ Code the fast engine dropped because a finished word's literal changed under it, on both engines: a loop that rewrites a word's literals on every pass (runloop on literal cells), run at the console and inside evaluate, stays in constant memory; the words around it keep running.
: w 7 8 9 10 11 3 runloop 2drop 2drop drop ;  : inner 200000 0 do w loop ;  : outer s" inner" evaluate ;
outer depth . cr
: top 200000 0 do w loop ; top depth . cr
: w2 1 2 3 0 runloop . . ;  : twice w2 w2 ;  twice cr
