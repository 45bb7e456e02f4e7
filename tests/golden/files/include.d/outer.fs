10 " add.fs" include 20
