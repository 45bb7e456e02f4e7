\ Unbalanced return-stack use: a data record left by >r ends its caller early, r> takes whatever record lies beneath, and the interpreter goes on until a return-stack underflow ends it.
: bad 5 >r ; : caller bad 9 . ; caller 10 . cr
: sq dup * ; 3 sq . cr
: grab r> ; grab msize . depth . cr
grab . depth . cr
4 sq . cr
r>
1 . cr
