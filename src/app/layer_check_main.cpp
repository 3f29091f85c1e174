// The program of a layer's link check (q40_layer_link_check, cmake/sources.cmake): it is linked,
// never run.
int main()
{
    return 0;
}
