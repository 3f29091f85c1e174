/*
 * Fetches the key filter of an MMC, hands it the cell, the key and the text length, and zeroes a
 * key the filter refuses.
 */
#include "rules/key_filter.h"
#include "platform/grid/edit_selection.h"
#include "platform/text/codec.h"
#include "rules/mmc_rules.h"
#include "rules/validator_protocol.h"

namespace q40 {

using namespace rules;

void CheckKeyOfMmc(SheetSurface* sheet, int mmc, int row, int col, int& keyAscii)
{
    if (!IsSheetWindow(sheet))
        return;
    try {
        const MmcKeyFilter filter = EditRulesOfMmc(mmc).keys;
        if (!filter)
            return;
        GridModel& grid = sheet->grdForm();
        // The selected part is left out of the length because the key will replace it.
        const MmcKey key{*sheet, grid, mmc, row, col, keyAscii, codec::ansiLength(EditTextWithoutSelection(grid))};
        if (!filter(key))
            keyAscii = 0;
    } catch (const std::exception&) {
        // The key stays as it was.
    }
}

} // namespace q40
