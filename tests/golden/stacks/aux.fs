\ Aux-stack words as a second data stack: moves, rotations, pick and roll, and an empty or short aux stack (error 7, error 17) with 0 standing in.
5 >aux aux@ . aux> . depth . cr
aux>
. depth . cr
aux@
. aux> . cr
1 >aux 2 >aux 3 >aux auxrot aux> . aux> . aux> . cr
1 >aux 2 >aux 3 >aux -auxrot aux> . aux> . aux> . cr
1 >aux 2 >aux 3 >aux 2 auxpick aux> . aux> . aux> . aux> . cr
1 >aux 2 >aux 3 >aux 2 auxroll aux> . aux> . aux> . cr
1 >aux 2 >aux 3 >aux 0 auxroll 0 auxpick aux> . aux> . aux> . aux> . cr
1 >aux 2 >aux auxswap aux> . aux> . 1 >aux 2 >aux auxover aux> . aux> . aux> . cr
1 >aux 2 >aux auxtuck aux> . aux> . aux> . 1 >aux 2 >aux auxnip aux> . cr
1 >aux 2 >aux aux2dup aux> . aux> . aux> . aux> . 1 >aux 2 >aux 3 >aux aux2drop aux> . cr
1 >aux 2 >aux 3 >aux 3 auxpick
aux> . aux> . aux> . aux> . cr
1 >aux 2 >aux 3 >aux 3 auxroll
aux> . aux> . aux> . cr
auxdrop
auxpick
aux> . depth . cr
9 >aux auxswap
aux> . aux> . cr
9 >aux auxover
aux> . aux> . aux> . cr
9 >aux auxtuck
aux> . aux> . aux> . cr
9 >aux auxnip
aux> . cr
auxnip
aux> . cr
9 >aux auxrot
aux> . aux> . aux> . cr
9 >aux -auxrot
aux> . aux> . aux> . cr
9 >aux aux2dup
aux> . aux> . aux> . aux> . cr
9 >aux aux2drop
>aux
aux> . depth . cr
