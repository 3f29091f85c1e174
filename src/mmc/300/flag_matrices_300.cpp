// MMC 304 and 314: the flags of one entry of the group selector (1 to 300), eight rows to a
// byte field; the all-entries entry writes one set of flags to every entry.
#include "mmc/300/group_300.h"
#include "mmc/common/bit_flags.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

// MMC 304: 200 rows labelled 301 to 500, two flags each: column 1 in fields 1-25, column 2 in
// fields 26-50; fields 51-100 are not used and written 0.
const FlagMatrix kMatrix304{{{1, 1}, {2, 26}}, 300, 100, 0, 300};
// MMC 314: 300 rows labelled 1 to 300, one flag each, in fields 1-38 (field 38 holds rows 297
// to 300 in bits 0-3).
const FlagMatrix kMatrix314{{{1, 1}}, 0, 38, 0, 300};

// The group selector offers the entries of the partial selection, and all of them when it
// holds entry 300.
MmcProcs matrixProcs(const FlagMatrix& matrix)
{
    return {.fill = [&matrix](MmcContext& context) { FillFlagMatrix(context, matrix); },
            .save = [&matrix](MmcContext& context) { return SaveFlagMatrix(context, matrix); },
            .layOut = [](SheetSurface& sheet, int, int) {
                AddNumberEntries(sheet.cboGroup(), 1, 300, PartialFilter::ByNumberLessOne);
                AddAllEntry(sheet.cboGroup(), 300); },
            .findsTypedEntry = true};
}

} // namespace

void RegisterFlagMatrices_300()
{
    // The partial setting offers the 300 items (001-300) and the entry for all of them.
    const auto partialItems = [](MmcProcs& procs) {
        procs.partialSetting = true;
        procs.partialItems = PartialSettingItems{.count = 300, .digits = 3, .allEntry = true};
    };
    RegisterMmc(304, With(matrixProcs(kMatrix304), [&](MmcProcs& procs) {
                    procs.printKeyIndex = 0;
                    partialItems(procs);
                }));
    RegisterMmc(314, With(matrixProcs(kMatrix314), partialItems));
}

} // namespace q40
