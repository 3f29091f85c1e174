namespace q40 {}
