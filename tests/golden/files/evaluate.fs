\ evaluate: the NUL-terminated text at caddr runs (u is ignored), then the rest of the line; errors end both; a text that does not end inside valid memory and bad operands are reported.
: t1 s" 1 2 +" ; t1 evaluate . t1 drop 1000 evaluate . t1 drop -1 evaluate .
: t2 s" 4 nosuch 5" ; t2 evaluate 6 .
.s
: t3 s" 7 . cr" ; t3 evaluate 8 .
: t4 s" : sq dup * ;" ; t4 evaluate 5 sq .
: t5 s" 3" ; : nest s" t5 evaluate 4" ; nest evaluate .s
. . .
create buf 7 allot ;create buf 8 120 fill
buf 0 evaluate 9 .
: ev s" ev" evaluate ; ev 10 .
.s 1 2 + .
evaluate 11 .
.s 0 evaluate 12 .
.s 0 0 evaluate 13 .
.s
