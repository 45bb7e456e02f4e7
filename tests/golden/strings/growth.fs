\ A string object grows by doubling up to 64 MiB; growing it further faults (error 31) and leaves it as it was.
" abcdefgh" string s " " string part
s s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ s str+ drop
part s 67108863 1 substr printstring part s 67108864 1 substr printstring 124 emit cr
s s str+
part s 67108863 1 substr printstring part s 67108864 1 substr printstring 124 emit cr
