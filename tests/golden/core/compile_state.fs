\ Immediate words run while compiling; non-immediate ones are compiled; an error inside a definition leaves it open.
: w 1 2 ; immediate
: v w ;
. . v .s
: open 5 nosuch
6 ;
open . .
: :a 7 ; : :b :a : ;
