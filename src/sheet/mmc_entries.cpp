/*
 * Looks up entries of gMmcList, giving null for an invalid position.
 */
#include "sheet/mmc_entries.h"
#include "core/globals.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

int MmcListCount() { return int(gMmcList.size()); }

const MmcListEntry* MmcEntryAt(int index)
{
    if (index < 0 || index >= MmcListCount())
        return nullptr;
    // Points into the vector: copy the entry if the list may change meanwhile.
    return &gMmcList[size_t(index)];
}

const MmcListEntry* SelectedMmcEntry()
{
    const QString text = gSelectedMmc.trimmed();
    if (text.isEmpty())
        return nullptr;
    bool ok = false;
    const int index = text.toInt(&ok);
    // Text such as "12a" gives null, not entry 0.
    return ok ? MmcEntryAt(index) : nullptr;
}

int ListMmcOf(int sheetMmc)
{
    const MmcProcs* procs = FindMmc(sheetMmc);
    return procs && procs->listedAs != 0 ? procs->listedAs : sheetMmc;
}

} // namespace q40
