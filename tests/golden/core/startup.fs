\ A start-up file runs before the console (its last line has no line feed); output goes to console_put.txt.
hi
