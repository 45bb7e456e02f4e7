\ Missing floats: error 6 for each, 0.0 in its place, and the word still pushes its result; missing cells likewise.
f+
f.
f0=
.
f0<
.
d>f
f.
1 d>f fover
f. f. f.
fsincos
f. f.
f>d
.
fpick
f.
7 d>f fpick
f. f.
