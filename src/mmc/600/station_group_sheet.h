#pragma once
#include <QString>
#include <QVariant>

// The destination of a station group (MMC 601, row 7): a port of the tenant, or a number of up
// to four digits packed into the word (PackDigitWord).
namespace q40 {

// What a stored destination shows: Null or -1 nothing; any other word PortOrDigitsText.
QString GroupDestinationText(const QVariant& stored, int tenant);
// What a destination cell stores: -1 when empty; the stored word when the cell shows it
// unchanged; otherwise PortOrDigitsWordOf. A text that it refuses cannot be stored (DbError).
int GroupDestinationWord(const QString& cell, const QVariant& stored, int tenant);

} // namespace q40
