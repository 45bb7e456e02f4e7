\ traceon and traceoff write their banners with the full trace tail; addtrace writes only while tracing and otherwise leaves its operand.
traceoff
" quiet" addtrace .s
drop traceon
" hello" addtrace
1 2 " with stack" addtrace
traceoff traceoff . .
addtrace .s
traceon addtrace
12345 addtrace
traceoff .s
