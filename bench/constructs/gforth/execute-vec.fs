\ execute of an execution token fetched from a variable.
: inc ( n -- n+1 ) 1+ ;
variable vec  ' inc vec !
: run ( n -- ) 0 swap 0 do vec @ execute loop . ;
