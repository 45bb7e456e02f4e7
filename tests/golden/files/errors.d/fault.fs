: half 2 / ;
8 half 0 mod 9
10
