/*
 * Reads the card table for cards of given kinds and converts cabinet and slot numbers between the
 * stored and the shown form.
 */
#include "mmc/common/card_list.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include <algorithm>

namespace q40 {

std::vector<CardInSlot> CardsOfKinds(const std::vector<int>& cardIds)
{
    std::vector<CardInSlot> cards;
    if (!gDbConfig)
        return cards;
    auto rs = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 806 WHERE slot_no < ? ORDER BY cabinet_no,slot_no"), {kCardSheetSlots});
    for (; !rs->eof(); rs->moveNext()) {
        const int card = rs->field(QStringLiteral("card_id")).toInt();
        // An empty cardIds matches no record, so the result is then empty too.
        if (std::find(cardIds.begin(), cardIds.end(), card) == cardIds.end())
            continue;
        cards.push_back({rs->field(QStringLiteral("cabinet_no")).toInt(), rs->field(QStringLiteral("slot_no")).toInt(),
                         card});
    }
    return cards;
}

QString ShownCabinetOrSlot(int stored)
{
    return QString::number(stored + 1);
}

int StoredCabinetOrSlot(const QString& shown)
{
    // "3" gives 2; a text that starts with no number counts as 0 and gives -1.
    return static_cast<int>(vb::Val(shown)) - 1;
}

} // namespace q40
