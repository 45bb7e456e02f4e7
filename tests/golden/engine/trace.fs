\ traceon and traceoff met by running words, on both engines: tracing switched on in the middle of a loop inside a word, inside a callee halfway through a caller, and through execute; switched off again inside a word.
: sq dup * ;
: lt 3 0 do i 1 = if traceon then i sq . loop traceoff ; lt cr
: on traceon ; : half 2 sq on 3 sq traceoff + . ; half cr
: viaexec ['] traceon execute 4 sq . traceoff ; viaexec cr
: rec ( n -- ) dup if dup 2 = if traceon then 1- recurse else drop then ; 3 rec traceoff cr
