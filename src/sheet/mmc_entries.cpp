#include "sheet/mmc_entries.h"
#include "core/globals.h"
#include "shell/targets.h"

namespace q40 {

int MmcListCount() { return int(gMmcList.size()); }

const MmcListEntry* MmcEntryAt(int index)
{
    if (index < 0 || index >= MmcListCount())
        return nullptr;
    return &gMmcList[size_t(index)];
}

const MmcListEntry* SelectedMmcEntry()
{
    const QString text = gSelectedMmc.trimmed();
    if (text.isEmpty())
        return nullptr;
    bool ok = false;
    const int index = text.toInt(&ok);
    return ok ? MmcEntryAt(index) : nullptr;
}

int FindMmcListIndex(int mmcNo)
{
    for (int i = 0; i < MmcListCount(); ++i) {
        if (gMmcList[size_t(i)].mmc_no == mmcNo)
            return i;
    }
    return -1;
}

std::optional<MmcListEntryInfo> GetMmcListEntry(int index)
{
    const MmcListEntry* entry = MmcEntryAt(index);
    if (!entry)
        return std::nullopt;
    return MmcListEntryInfo{entry->msg_id, entry->mmc_no, entry->text};
}

std::optional<MmcListEntryInfo> FindMmcListEntryByItem(int msgId)
{
    for (const MmcListEntry& entry : gMmcList) {
        if (entry.msg_id == msgId)
            return MmcListEntryInfo{entry.msg_id, entry.mmc_no, entry.text};
    }
    return std::nullopt;
}

int ListMmcOf(int sheetMmc)
{
    return sheetMmc == 7091 || sheetMmc == 7092 ? 709 : sheetMmc;
}

} // namespace q40
