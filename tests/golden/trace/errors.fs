\ With tracing on, error reports and their frame dumps go to the trace file with the full trace tail; debug lines tell how the input is dropped.
: inner + + ; : outer 5 inner ;
traceon 9 foo 1
outer
: t2 s" nosuch" ; t2 evaluate 3
: bad 1 0 mod 2 ; bad
traceoff
