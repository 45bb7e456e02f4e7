\ The mode and the names the reference engine keeps, on both engines: a word entered through execute that makes itself immediate and then switches compiling on goes on in the mode it was entered with (its calls are compiled), and after a method that ended through a raw branch, the words that run next report underflows with the method's name, as the most recently entered word not yet left.
0 variable v  : t v @ execute ;
: a 111 . ;
: mid postpone immediate postpone ] a 222 . postpone [ ;
' mid v !
t
cr .s cr
class: K public: m: go -2 runelse drop m; m: go2 drop -2 runelse m; m: go3 1 -2 runelse m; class;
K k
k -: go
k -: go2
k -: go3 .
: w k -: go ; w
: w2 k -: go2 ; w2
