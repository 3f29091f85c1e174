namespace q40 {
}
