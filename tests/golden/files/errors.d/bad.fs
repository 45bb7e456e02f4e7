5 nosuch 6
7
