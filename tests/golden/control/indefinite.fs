\ begin/until, begin/while/repeat and begin/again, each two deep, and their compiled shapes.
: c 0 begin 1 + dup 5 = until ; c . .s
: w 0 begin dup 5 < while 1 + repeat ; w . .s
: w0 begin dup while 1 - repeat ; 0 w0 . 3 w0 . .s
: a 0 begin 1 + dup 4 = if exit then again ; a . .s
: cc 0 3 begin 2 begin rot 1 + -rot 1 - dup 0 = until drop 1 - dup 0 = until drop ; cc . .s
: ww 3 begin dup while 2 begin dup while 1 - rot 1 + -rot repeat drop 1 - repeat drop ; 0 ww . .s
: uw 0 begin begin 1 + dup 2 mod while repeat dup 6 = until ; uw . .s
' c decompile
' w decompile
' a decompile
