\ Pictured output: digits added least significant first, upper-case letters, hold and sign in front.
: show1 ( addr len -- ) . c@ emit space ;
: show2 ( addr len -- ) . dup c@ emit 1 + c@ emit space ;
: show3 ( addr len -- ) . dup c@ emit 1 + dup c@ emit 1 + c@ emit space ;
<# 123 #s #> show3
hex <# ff #s #> show2 ff . decimal
<# 5 0 #s #> show1 .s
<# -5 sign 5 #s #> show2
<# 5 #s -5 sign #> show2
<# 5 #s 42 hold #> show2
<# 123 # # # .s #> show3
<# 100 # .s # .s # .s #> show3
<# 0 # .s 0 #> show1
65 hold .s drop
7 sign .s drop
7 #s .s drop
7 # .s
#>
.s drop drop
<# 0 #s
.s #> show1
<# 7 #s <# 8 #s #> show2
