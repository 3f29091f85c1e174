// The libFuzzer program of one target; Q40_FUZZ_ENTRY names its entry point.
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    q40::fuzz::InitOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return Q40_FUZZ_ENTRY(data, size);
}
