#pragma once
#include "common/sheet_harness.h"
#include "core_values/qt_printers.h"
#include <QApplication>

namespace q40::test {

// The system option, log and maintenance sheets as a user drives them: a choice is made as the
// mouse makes it in a cell's list; a typed value goes through the typing and after-edit rules.
class Mmc860 : public SheetHarness {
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
    // Ends an edit with a text of its own (the empty text too); true when the rules kept it.
    bool enter(int row, int col, const QString& text)
    {
        if (!openEditor(row, col))
            return false;
        grid().setEditTextFromView(text);
        grid().commitEdit();
        QApplication::processEvents();
        return cell(row, col).trimmed() == text.trimmed();
    }
    bool hidden(int row) const { return grid().rowHeight(row) == 0; }
    static QVariant only(const QString& table, int field) { return stored(table, field); }
};

} // namespace q40::test
