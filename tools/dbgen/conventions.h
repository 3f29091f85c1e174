#pragma once
#include <QString>
#include <QStringList>

namespace q40::dbgen {

// The fourteen text columns of the reference tables, in the order of the language index
// (0 English ... 13 Russian). A row file that leaves one out, or leaves its cell empty,
// gets the English text there.
const QStringList& languageColumns();
bool isLanguageColumn(const QString& name);  // case-insensitive
inline QString englishColumn() { return QStringLiteral("english"); }

// The applicability fields of the reference tables and what a row gets when its file does
// not give them: a row that applies to every country id 0..63, every system and every
// database version.
inline QString countryField() { return QStringLiteral("country"); }
inline QString systemField() { return QStringLiteral("System"); }
inline QString versionField() { return QStringLiteral("Version"); }
constexpr int kCountryFlagCount = 64;  // country ids 0..46 are in use; the rest is margin
QString everyCountry();                // "1" x 64
QString everySystem();                 // "1111111111"
QString everyVersion();                // "0000099999"

} // namespace q40::dbgen
