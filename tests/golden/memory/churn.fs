\ Allocating and releasing far beyond the size of the address space runs in constant memory: big blocks of sizes that grow each round, released out of order (2 GB in all), then rounds of many small blocks (2.4 GB).
: big-churn ( rounds -- ) 0 do i 4 * 4000000 + new-structure i 1000000 + new-structure i 3000 + new-structure i 2 * 2500000 + new-structure delchar[] drop swap delchar[] drop delchar[] drop delchar[] drop loop ;
300 big-churn depth .
: small-round ( n -- ) 2000 0 do dup new-structure swap loop drop 2000 0 do delchar[] drop loop ;
: small-churn ( rounds -- ) 0 do i 8 * 4000 + small-round loop ;
300 small-churn depth .
1 2 + .
