\ r@ with only the base record, before any record was popped: error 17, and the record it works on has no word, so it is saved in a 12-byte block that >r puts back and r> hands out again.
r@
dup msize . >r
r@ msize . r> dup msize . >r
r> msize . depth . cr
