#pragma once
#include "common/sheet_harness.h"
#include "core_values/qt_printers.h"
#include <QApplication>

namespace q40::test {

// The network sheets as a user drives them: a choice is made as the mouse makes it in a cell's
// list, so only what the list offers can be chosen; a typed value goes key by key through the
// typing and after-edit rules.
class Mmc820 : public SheetHarness {
protected:
    // Enters the cell and opens its editor; false when the cell may not be edited.
    bool openEditor(int row, int col)
    {
        grid().select(0, 0);
        grid().select(row, col);
        if (grid().editable() != 2)
            return false;
        grid().editCell();
        return grid().isEditing();
    }
    // The entries of the cell's list; empty when the cell may not be edited.
    QStringList listOf(int row, int col)
    {
        if (!openEditor(row, col))
            return {};
        const QStringList items = grid().comboItems();
        grid().cancelEdit();
        return items;
    }
    // Chooses an entry of the cell's list; false when the list does not offer the text or the
    // rules put the old text back.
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

    // Ends an edit with a text of its own (the empty text too), as a paste does; true when the
    // rules kept it.
    bool enter(int row, int col, const QString& text)
    {
        if (!openEditor(row, col))
            return false;
        grid().setEditTextFromView(text);
        grid().commitEdit();
        QApplication::processEvents();
        return cell(row, col).trimmed() == text.trimmed();
    }

    // A card of the card layout (table 806).
    static void placeCard(int cabinet, int slot, int card)
    {
        execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? AND slot_no = ?"), {card, cabinet, slot});
    }
    static QVariant field(const QString& table, int field, const QString& where, const QVariantList& values)
    {
        return stored(table, field, where, values);
    }
};

} // namespace q40::test
