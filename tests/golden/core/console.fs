\ Console lines: empty lines are skipped, one-character lines run, a definition may span lines, the prompt follows every line.

1
.
: twice
  dup + ;
21 twice .
	3	4 	+ .
