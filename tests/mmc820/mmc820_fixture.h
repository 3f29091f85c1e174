#pragma once
#include "common/sheet_editing.h"

namespace q40::test {

// The network sheets as a user drives them.
class Mmc820 : public SheetEditing {
protected:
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
