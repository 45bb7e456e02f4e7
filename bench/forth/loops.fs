\ Two nested counted loops of n x n passes summing i + j masked to four bits.
: run ( n -- ) 0 over 0 do over 0 do i j + 15 and + loop loop nip . ;
