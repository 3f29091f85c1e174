/*
 * Converts a stored word to its text and back, trying the station reading first and packed digits
 * second, and refuses digits that would read back as a station.
 */
#include "core/port_or_digits.h"
#include "core/conversions.h"
#include "core/lang.h"
#include "core/port_lookup.h"

namespace q40 {

namespace {

constexpr int kNoStationNorDigits = 30403;   // "%1" is neither a station number nor one to four digits
constexpr int kDigitsReadAsStation = 30404;  // "%1" packs to the port of station %2
constexpr int kAllStationsText = 10001;

QString numberOfPortInRange(int word, int tenant)
{
    // Larger packed numbers skip the lookup: "1234" is 0x1234, or 4660.
    if (word < 0 || word > kLastPortOfPortOrDigits)
        return {};
    return GetNumberOfPort(word, tenant);
}

} // namespace

QString PortOrDigitsText(int word, int tenant)
{
    const QString number = numberOfPortInRange(word, tenant);
    return number.isEmpty() ? UnpackDigitWord(word) : number;
}

PortOrDigitsWord PortOrDigitsWordOf(const QString& text, int tenant)
{
    // A station number wins over its own digits: "201" held by port 5 gives 5.
    const int port = GetPortOfNumber(text, tenant);
    if (port >= 0)
        return {port, {}};
    if (text == LoadTitleString(kAllStationsText).trimmed())
        return {kAllStationsPort, {}};
    if (!IsDigitWordText(text))
        return {-1, LoadTitleString(kNoStationNorDigits).arg(text)};
    const int word = PackDigitWord(text);
    // "0123" packs to 291; if port 291 has station 350, the word would show as 350. The word is
    // returned even so, so only an empty refusal means acceptance.
    if (const QString station = numberOfPortInRange(word, tenant); !station.isEmpty())
        return {word, LoadTitleString(kDigitsReadAsStation).arg(text, station)};
    return {word, {}};
}

} // namespace q40
