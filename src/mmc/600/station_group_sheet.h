#pragma once
#include <QString>
#include <QVariant>

// The destination of a station group (MMC 601, row 7): a port of the tenant, or a number of up
// to four digits packed into the word (PackDigitWord).
namespace q40 {

// What a stored destination shows: Null or -1 nothing; a word up to 4096 that is a port with a
// station number in the tenant, that number; any other word, its packed digits.
QString GroupDestinationText(const QVariant& stored, int tenant);
// What a destination cell stores: -1 when empty; the stored word when the cell shows it
// unchanged; the port of a station number of the tenant; otherwise the digits packed. A text
// that is neither a station number nor 1 to 4 digits cannot be stored (DbError).
int GroupDestinationWord(const QString& cell, const QVariant& stored, int tenant);

} // namespace q40
