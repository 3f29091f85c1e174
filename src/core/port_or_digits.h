#pragma once
#include <QString>

// A 16-bit field that holds either a port or a number of one to four digits packed by
// PackDigitWord (the destinations of MMC 406 and 601, fields 17-22 of MMC 409, the parameter of
// key function 55). Words from 0 to 4096 are in the port range, and so are the packed numbers
// that start with 0 ("0" is 0x0FFF, "01" 0x01FF, "0123" 0x0123) and "1000" (0x1000). Such a word
// reads as a port only where the port has a station number in the tenant; otherwise it reads as
// the digits it packs, so that what was stored comes back unchanged.
namespace q40 {

constexpr int kLastPortOfPortOrDigits = 4096;

// The text of a set word (neither Null nor -1): the station number of its port in the tenant
// when the word is in the port range and that port has one there (port 2000 shows the
// all-stations text); else the digits it packs.
QString PortOrDigitsText(int word, int tenant);

// The word of a trimmed, non-empty text: the port of a station number of the tenant, 2000 for
// the all-stations text, else the text packed as digits. `refusal` says why a text cannot be stored (empty when it can): it is
// neither a station number nor one to four digits, or its digits pack to the port of a station
// of the tenant and would read back as that station.
struct PortOrDigitsWord {
    int word = -1;
    QString refusal;
};
PortOrDigitsWord PortOrDigitsWordOf(const QString& text, int tenant);

} // namespace q40
