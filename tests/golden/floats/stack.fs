\ Float stack words move values bit for bit; fpick and froll count from the top and report error 17 for a bad position.
: nan -1 d>f fsqrt ;
: 1.5 3 d>f 2 d>f f/ ; : 2.5 5 d>f 2 d>f f/ ;
5 d>f fdup f. f. 9 d>f 5 d>f fdrop f. 9 d>f 1 d>f 2 d>f fnip f. f.
1 d>f 2 d>f fover f. f. f. 1 d>f 2 d>f ftuck f. f. f.
1 d>f 2 d>f 3 d>f frot f. f. f. 1 d>f 2 d>f 3 d>f -frot f. f. f.
1.5 2.5 1 fpick f. f. f. 1.5 2.5 0 fpick f. f. f.
1.5 2.5 1 froll f. f. 1.5 2.5 0 froll f. f. 1 d>f 2 d>f 3 d>f 4 d>f 3 froll f. f. f. f.
nan fdup f. f. nan fnegate f. 0 d>f fnegate fdup f. f.
1.5 2.5 2 fpick
f. f. f.
1.5 2.5 -1 froll
f. f.
2.5 1 froll
f.
