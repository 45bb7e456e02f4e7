\ A method body that runs execute, called from a word that was itself called: the method finishes in the reference engine and its caller goes on after the call.
class: K public: m: go ['] dup execute m; class; K k
: t k -: go 5 ; : w t 6 ;
1 w .s
: deeper w 7 ; 2 deeper .s
