#pragma once
#include "common/sheet_harness.h"
#include "sheet/card_config.h"
#include <QApplication>

namespace q40::test {

// The hardware sheets as a user drives them, with the lists of the cells: a choice is made
// as the mouse makes it in a cell's list, so only what the list offers can be chosen.
class Mmc800 : public SheetHarness {
protected:
    // Enters the cell and opens its editor; false when the cell may not be edited.
    static bool openEditor(GridModel& grid, int row, int col)
    {
        grid.select(0, 0);
        grid.select(row, col);
        if (grid.editable() != 2)
            return false;
        grid.editCell();
        return grid.isEditing();
    }
    // The entries of the cell's list; empty when the cell may not be edited.
    static QStringList listIn(GridModel& grid, int row, int col)
    {
        if (!openEditor(grid, row, col))
            return {};
        const QStringList items = grid.comboItems();
        grid.cancelEdit();
        return items;
    }
    // Chooses an entry of the cell's list; false when the cell may not be edited, its list
    // does not offer the text or the rules put the old text back.
    static bool chooseIn(GridModel& grid, int row, int col, const QString& text)
    {
        if (!openEditor(grid, row, col))
            return false;
        if (!grid.comboItems().contains(text)) {
            grid.cancelEdit();
            return false;
        }
        return commit(grid, row, col, text);
    }
    // Ends an edit with a text of its own, as a paste or a typed value does.
    static bool enterIn(GridModel& grid, int row, int col, const QString& text)
    {
        if (!openEditor(grid, row, col))
            return false;
        return commit(grid, row, col, text);
    }
    // Types key by key into the open editor, then Enter.
    static bool typeIn(GridModel& grid, int row, int col, const QString& text)
    {
        if (!openEditor(grid, row, col))
            return false;
        grid.setEditTextFromView(QString());
        for (const QChar c : text)
            grid.editKeyPress(c.unicode());
        grid.editKeyPress(13);
        QApplication::processEvents();
        return grid.textMatrix(row, col).trimmed() == text.trimmed();
    }

    bool choose(int row, int col, const QString& text) { return chooseIn(grid(), row, col, text); }
    bool enter(int row, int col, const QString& text) { return enterIn(grid(), row, col, text); }
    QStringList listOf(int row, int col) { return listIn(grid(), row, col); }
    GridModel& ports() const { return sheet()->grdToll(); }

    // A field of 8061 and of 724 for a port.
    static QVariant portDevice(int port) { return stored(QStringLiteral("8061"), 1, QStringLiteral("port_no = ?"), {port}); }
    static QVariant planDevice(int port) { return stored(QStringLiteral("724"), 1, QStringLiteral("port_no = ?"), {port}); }

private:
    static bool commit(GridModel& grid, int row, int col, const QString& text)
    {
        grid.setEditTextFromView(text);
        grid.commitEdit();
        QApplication::processEvents();
        return grid.textMatrix(row, col).trimmed() == text.trimmed();
    }
};

} // namespace q40::test
