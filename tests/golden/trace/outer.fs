\ Debug lines of the outer interpreter while tracing: console lines, evaluate and include pushing and resuming buffers, a missing file.
traceon
1
: t1 s" 2 3" ; t1 evaluate 4
" add.fs" include 5
" missing.fs" include
traceoff
