#pragma once
#include <QString>
#include <QVariant>

// How the sheets of MMC 500-599 read and show their cells.
namespace q40::mmc500 {

// A byte field holding 255, or any field holding Null, is not set.
constexpr int kByteNotSet = 255;

// The number a cell text starts with: blanks before it are skipped, the reading stops at the
// first character that cannot continue the number, and a text without one gives 0 ("007"
// gives 7, "12a" 12). A fraction goes to the nearest integer, a half to the even one.
qint64 CellNumber(const QString& text);

// A cell is empty when it holds nothing but blanks.
bool IsEmptyCell(const QString& text);

// A byte field as its cell shows it: the number, or "" when the field is not set.
QString ByteCellText(const QVariant& stored);
bool IsByteFieldSet(const QVariant& stored);

// The last two characters of "0" followed by the cell's number: 5 gives "05", 123 "23".
QString TwoDigitNumber(const QString& cell);

} // namespace q40::mmc500
