#pragma once
#include <QStringView>

struct sqlite3;

namespace q40::db {

// The one text order of the layer: case-insensitive beyond ASCII ("Ä" equals "ä"), used by the
// "JET" collation of text columns (SQL WHERE and ORDER BY) and by find criteria alike, so a
// FindFirst and a WHERE clause never disagree about which texts are equal.
int compareText(QStringView a, QStringView b);

inline constexpr const char* kTextCollation = "JET";

// Registers the collation on a connection; every connection the layer opens gets it.
void registerTextCollation(sqlite3* db);

} // namespace q40::db
