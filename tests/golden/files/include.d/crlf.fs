\ a comment line
4 5 *
6