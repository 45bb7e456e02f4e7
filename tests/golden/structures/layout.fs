\ Structure layouts: sizes, packed field offsets, array fields, nested object arrays, zeroed instances, and fields added later or again after the structure was closed.
structure: point +long x +long y structure;
point . 0 x . 0 y . depth . cr
point new-structure dup msize . dup @ . dup 4 + @ . 8 + c@ . cr
structure: rec 3 +char tag +short code 10 +long[] vals structure;
rec . 1000 tag . 1000 code . 1000 2 vals . 1000 0 vals . cr
structure: list 2 +char hdr 4 rec +object[] recs +short tail structure;
list . 1000 3 recs . 1000 0 recs . 1000 tail . cr
structure: words 5 +short[] ws +long last
structure;
words . 1000 4 ws . 1000 last . cr
' point >aux +short z structure; point . 1000 z . cr
structure: open +long a
+long b
structure; open . 0 b . cr
point new-structure 7 over y ! 8 over z w! dup y @ . dup z w@ . delchar[] . cr
structure: empty structure; empty . 0 new-structure msize . cr
: pt point ; pt . 1000 2 vals . cr
depth . cr
