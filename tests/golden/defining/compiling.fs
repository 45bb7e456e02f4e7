\ literal, [ ], postpone, ' and ['], execute, exit, immediate.
: five [ 5 ] literal ; five .
literal
' dup 4 swap execute .s
drop drop ' nosuch
['] dup
['] nosuch
: xt ['] dup ; 6 xt execute .s
drop drop : p postpone dup ; 8 p .s
drop drop : q postpone nosuch
; q .s
: f 1 exit 2 ; f .s
drop : w 1 2 ; immediate : v w ; .s
drop drop v .s
execute
: imm ." now " ; immediate : use imm ; use
: comp [ ' dup ] literal execute ; 4 comp .s
drop drop : later ['] five execute ; later .
: compile-dup ['] dup execute ; immediate : d2 compile-dup ; 3 d2 .s
