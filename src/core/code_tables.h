#pragma once
#include "core/checked_array.h"
#include <QString>
#include <QStringList>
#include <cstdint>

namespace q40 {

// Two MMC 852 codes whose rows always carry the same value: editing one row updates the other.
struct CodePair {
    QString first;
    QString second;
};

// The code pairs of MMC 852; the last pair (index 30) is two empty texts and closes the list.
extern CheckedArray<CodePair, 31> gCodePairs;

// Card code that a new configuration puts into table 857 for each virtual-cabinet slot,
// indexed [lpno 0..3][slot 0..5].
extern CheckedArray<CheckedArray<std::uint8_t, 6>, 4> gVcDefaultCard;

// The entries the duplicate-entry dialog shows.
extern QStringList gDuplicateList;

// Fills gCodePairs and gVcDefaultCard, and empties gDuplicateList (one empty entry) and
// gSelectedPorts (no ports chosen: the whole sheet is shown).
void InitCodeTables();

} // namespace q40
