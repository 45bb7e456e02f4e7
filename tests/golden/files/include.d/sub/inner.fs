: twice
  dup + ;
21 twice
