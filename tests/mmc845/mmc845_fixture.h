#pragma once
#include "common/sheet_editing.h"
#include "common/sheet_print.h"

namespace q40::test {

// The wireless and list sheets as a user drives them (SheetEditing) and prints them, with the
// records of MMC 845 and files in each wireless mode.
class Mmc845 : public SheetPrintTest<SheetEditing> {
protected:
    // A file in wireless mode 0, 1 or 2 (a new file is in mode 1).
    void useFileInMode(int mode, const SheetFile& file = {})
    {
        useFile(file);
        if (mode != 1) {
            execute(QStringLiteral("UPDATE file_info SET mode = ?"), {mode});
            reopenFile();
        }
    }
    static QVariant field845(int item, int wbs, int field)
    {
        return stored(QStringLiteral("845"), field, QStringLiteral("item = ? AND wbs_no = ?"), {item, wbs});
    }
    static QVariantList fields845(int item, int wbs, int first, int last)
    {
        QVariantList values;
        for (int f = first; f <= last; ++f)
            values << field845(item, wbs, f);
        return values;
    }
    static int records845(int item, int wbs)
    {
        return recordCount(QStringLiteral("845"), QStringLiteral("item = ? AND wbs_no = ?"), {item, wbs});
    }
    // A record of table 845: its key and the fields given.
    static void put845(int item, int wbs, std::map<int, QVariant> fields)
    {
        fields[0] = item;
        fields[1] = wbs;
        putRecord(QStringLiteral("845"), fields);
    }
};

} // namespace q40::test
