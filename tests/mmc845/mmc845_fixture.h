#pragma once
#include "common/sheet_harness.h"
#include "core_values/qt_printers.h"
#include <QApplication>

namespace q40::test {

// The wireless and list sheets as a user drives them: a choice is made as the mouse makes it in
// a cell's list; a typed value goes through the typing and after-edit rules.
class Mmc845 : public SheetHarness {
protected:
    bool openEditor(int row, int col)
    {
        grid().select(0, 0);
        grid().select(row, col);
        if (grid().editable() != 2)
            return false;
        grid().editCell();
        return grid().isEditing();
    }
    QStringList listOf(int row, int col)
    {
        if (!openEditor(row, col))
            return {};
        const QStringList items = grid().comboItems();
        grid().cancelEdit();
        return items;
    }
    bool choose(int row, int col, const QString& text)
    {
        if (!openEditor(row, col))
            return false;
        if (!grid().comboItems().contains(text)) {
            grid().cancelEdit();
            return false;
        }
        grid().setEditTextFromView(text);
        grid().commitEdit();
        QApplication::processEvents();
        return cell(row, col).trimmed() == text.trimmed();
    }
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
