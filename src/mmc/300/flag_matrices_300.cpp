// MMC 304 and 314: the flags of one entry of the group selector (1 to 300), eight rows to a
// byte field; the all-entries entry writes one set of flags to every entry.
#include "mmc/300/group_300.h"
#include "mmc/common/bit_flags.h"
#include "mmc/common/mmc_registry.h"

namespace q40 {

namespace {

// MMC 304: 200 rows labelled 301 to 500, two flags each: column 1 in fields 1-25, column 2 in
// fields 26-50; fields 51-100 are not used and written 0.
const FlagMatrix kMatrix304{{{1, 1}, {2, 26}}, 300, 100, 0, 300};
// MMC 314: 300 rows labelled 1 to 300, one flag each, in fields 1-38 (field 38 holds rows 297
// to 300 in bits 0-3).
const FlagMatrix kMatrix314{{{1, 1}}, 0, 38, 0, 300};

MmcProcs matrixProcs(const FlagMatrix& matrix)
{
    return {[&matrix](MmcContext& context) { FillFlagMatrix(context, matrix); },
            [&matrix](MmcContext& context) { return SaveFlagMatrix(context, matrix); }};
}

} // namespace

void RegisterFlagMatrices_300()
{
    RegisterMmc(304, matrixProcs(kMatrix304));
    RegisterMmc(314, matrixProcs(kMatrix314));
}

} // namespace q40
