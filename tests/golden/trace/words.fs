\ With tracing on every word entered and left writes a line with the full trace tail: nested calls, an empty word, words compiled while compiling, only the top ten cells.
: sq dup * ; : empty ; : quad sq sq ;
3 traceon sq
traceoff . traceon empty
2 quad traceoff .
traceon : both sq empty ; traceoff
traceon 1 2 3 4 5 6 7 8 9 10 11 12 empty traceoff
