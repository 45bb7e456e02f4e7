\ bye ends the program at once with status 0; what was written before stays.
1 . 2 .
3 . bye 4 .
5 .
