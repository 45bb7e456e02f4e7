\ A start-up path that is a directory is skipped like a missing file: no console_put.txt, the output goes to InterpOut.txt.
1 2 + .
