1 " bad.fs" include 2
3
