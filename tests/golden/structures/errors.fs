\ Structure errors: defining errors leave both stacks as they were, field words without an open structure or with a foreign aux top define nothing, missing counts read as 0, and instances too large fault.
structure: s1 +long f1
+long f1
s1 . depth . cr
+short dup
s1 . cr
7 +char 12
depth . drop s1 . cr
+long
s1 . cr
structure: s1
structure: 5
+char c0
s1 . 0 c0 . cr
structure;
+long orphan
orphan
7 >aux +long foreign
aux> . foreign
' dup >aux +long foreign
aux> ' dup = . foreign
3 4 +object[] alone
. . cr
: mk structure: ; immediate
: late mk named
; depth . cr
: fld +long ; immediate
structure: s2 : late2 fld named2
; s2 . depth . aux> ' s2 = . depth . cr
structure;
-1 new-structure msize . cr
-5 new-structure
2147483647 new-structure
depth . cr
