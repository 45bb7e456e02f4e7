\ A start-up file runs first: a name after : is taken from the next line, and its last line has no line feed. Output goes to console_put.txt.
hi named
