#pragma once
#include "platform/db/recordset.h"
#include <QString>
#include <cstdint>

namespace q40 {

// Whether a reference row (its trimmed country, System and Version texts) holds for the
// configuration in hand: gCountryId, gSystemIndex, gDbVersion.
bool IsApplicable(const QString& country, const QString& system, const QString& version);
// Reads the row's three applicability fields (trimmed) and tests them.
bool IsRowApplicable(const db::Recordset& rs);

// Versions up to 2.34 select the rows of 1.00; 2.40 and 2.42 those of 2.41.
void SetCurrentDbVersion(int version);

// Value lists over an open record set of item_select or item_default rows of one MMC.
QString GetItemText(db::Recordset& rs, int textId);
QString GetItemBaseText(db::Recordset& rs, int textId);
int GetItemValue(db::Recordset& rs, const QString& text, bool sixteenBit);
QString GetFieldText(const db::Recordset& rs);

// The column of the value lists for the current language (English for Russian).
QString ValueListColumn();

constexpr int kNotSetByte = 255;
constexpr int kNotSetWord = 32767;

} // namespace q40
