#pragma once
#include <QString>
#include <vector>

// The cards that per-card sheets show: the cards of the card layout (table 806) in the first
// six slots of their cabinet, of the kinds a sheet names. Cabinets and slots are stored from 0
// and shown from 1.
namespace q40 {

struct CardInSlot {
    int cabinet;   // cabinet_no, from 0
    int slot;      // slot_no, from 0
    int cardId;
};

// The slots a per-card sheet looks at: 0 to 5.
constexpr int kCardSheetSlots = 6;

// The cards of the kinds `cardIds` in slots 0 to 5, in cabinet and slot order. A database
// error reaches the caller.
std::vector<CardInSlot> CardsOfKinds(const std::vector<int>& cardIds);

// A stored cabinet or slot as the sheet shows it: n + 1.
QString ShownCabinetOrSlot(int stored);
// The stored cabinet or slot of a shown text: the number it begins with, less 1.
int StoredCabinetOrSlot(const QString& shown);

} // namespace q40
