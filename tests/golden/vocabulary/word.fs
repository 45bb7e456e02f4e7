\ word and bl: parsing up to a delimiter into four slots that stay valid in turn, the slot layout, and where the input goes on.
: ct dup @ swap 4 + swap 0 ?do dup i + c@ emit loop drop ;
bl . bl word hello dup @ . ct cr
\ The slot reads as a counted string followed by a blank and a NUL.
bl word hello dup 9 + c@ . 10 + c@ . cr
\ Four slots in turn: the last four results stay valid, the fifth call reuses the first slot.
bl word one variable s1 bl word two bl word three bl word four s1 @ ct space ct space ct space ct cr
bl word five dup s1 @ = . ct cr
\ Another delimiter: leading delimiters and blanks are skipped, blanks inside are kept, the input goes on after it.
44 word ,,  a b,ct cr
\ With the delimiter 32 a tab is part of the text.
bl word a	b dup @ . cr drop
\ Inside a definition word reads from the input after the calling word.
: w bl word ; w again ct cr
\ When the line ends before the delimiter the text ends with the line, and the next line is read as usual.
44 word abc
ct cr
\ At most 300 characters: a text of exactly 300 fills the slot, its blank and NUL follow, and the slot used three calls before keeps its count.
bl word aaa bl word bbb bl word ccc drop drop variable s3
bl word xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx dup @ . dup 304 + c@ . dup 305 + c@ . drop s3 @ dup @ . ct cr
