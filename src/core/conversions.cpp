/*
 * Converts numbers between signed and unsigned readings, packs up to four digits into a 16-bit
 * word, and turns hex text with a line number into an eight-digit code. Numbers that do not fit
 * raise ConversionError, whereas unreadable characters count as 0. Packed words are kept signed,
 * so packing ends in ToSigned16 and unpacking begins with ToUnsigned16.
 */
#include "core/conversions.h"
#include "core/rounding.h"
#include "core/value_errors.h"
#include <cmath>
#include <limits>

namespace q40 {

namespace {

ConversionError overflow(const char* what, double value)
{
    return ConversionError(ConversionError::Kind::Overflow,
                           QStringLiteral("%1: %2 does not fit").arg(QLatin1String(what)).arg(value, 0, 'g', 17));
}

std::int16_t checkedInt16(long long x, const char* what)
{
    if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max())
        throw overflow(what, static_cast<double>(x));
    return static_cast<std::int16_t>(x);
}

int digitValue(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : 0;
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;  // any other character counts 0 in its place
}

// Adds `term` to `sum` unless the result would leave the unsigned 32-bit range of an address.
void addUnlessOutOfRange(long long& sum, long long term)
{
    const long long next = sum + term;
    if (next >= 0 && next <= std::numeric_limits<std::uint32_t>::max())
        sum = next;
}

} // namespace

std::int16_t ToSigned16(std::int32_t x)
{
    // Inputs from -32768 to 98303 fit: 40000 gives -25536, while 98304 still leaves 32768 and
    // overflows.
    const long long result = x <= 32767 ? x : static_cast<long long>(x) - 65536;
    return checkedInt16(result, "ToSigned16");
}

std::int32_t ToUnsigned16(int x)
{
    // The input must already be in signed 16-bit range: -1 gives 65535, but 40000 raises the
    // overflow error.
    const std::int16_t v = checkedInt16(x, "ToUnsigned16");
    return v >= 0 ? v : v + 65536;
}

std::int32_t ToSigned32(double x)
{
    // Values above the signed maximum wrap once: 4294967295 gives -1.
    const double shifted = x <= 2147483647.0 ? x : x - 4294967296.0;
    const double rounded = roundHalfEven(shifted);
    // Tested before the cast, because casting a NaN or an out-of-range double to an integer is
    // undefined.
    if (!std::isfinite(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0)
        throw overflow("ToSigned32", x);
    return static_cast<std::int32_t>(rounded);
}

std::uint8_t ToUnsigned8(int x)
{
    const std::int16_t v = checkedInt16(x, "ToUnsigned8");
    // Negative values wrap once: -1 gives 255 and -256 gives 0, while -257 and 256 overflow.
    const int result = v >= 0 ? v : v + 256;
    if (result > 255 || result < 0)
        throw overflow("ToUnsigned8", x);
    return static_cast<std::uint8_t>(result);
}

QString UnpackDigitWord(int word)
{
    const std::int32_t w = ToUnsigned16(word);
    const int nibbles[4] = {(w >> 12) & 0xF, (w >> 8) & 0xF, (w >> 4) & 0xF, w & 0xF};
    QString digits;
    for (int nibble : nibbles) {
        // The first nibble above 9 ends the text: 0x12FF gives "12", and 0xFFFF gives an empty
        // text.
        if (nibble > 9)
            break;
        digits += QChar(u'0' + nibble);
    }
    return digits;
}

std::int16_t PackDigitWord(const QString& text)
{
    const int length = static_cast<int>(text.size());
    // The 0 returned here is also the word for "0000", so the result alone does not show that the
    // text was refused.
    if (length < 1 || length > 4)
        return 0;
    // Each digit takes its nibble from the top; the nibbles after the last digit stay 0xF.
    int word = 0;
    // "12" becomes 0x12FF, or 4863; "9" becomes 0x9FFF, which is returned as -24577.
    for (int i = 0; i < 4; ++i) {
        const int nibble = i < length ? digitValue(text.at(i)) : 0xF;
        word = (word << 4) | nibble;
    }
    return ToSigned16(word);
}

bool IsDigitWordText(const QString& text)
{
    // PackDigitWord takes a non-digit as 0, so "1A" packs like "10"; this test tells such texts
    // apart beforehand.
    if (text.isEmpty() || text.size() > 4)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString HexTextToCode(const QString& text, int line)
{
    const std::int16_t lineNo = checkedInt16(line, "HexTextToCode");
    long long sum = 0;
    const int length = static_cast<int>(text.size());
    for (int i = 0; i < length; ++i) {
        const int value = hexValue(text.at(i));
        const int place = length - 1 - i;  // position from the right
        if (value == 0)
            continue;
        // The limit also keeps the shift below within the width of long long, however long the
        // text is.
        if (place >= 8)
            continue;  // 16^8 alone leaves the 32-bit range: the step is skipped
        addUnlessOutOfRange(sum, static_cast<long long>(value) << (4 * place));
    }
    addUnlessOutOfRange(sum, 16LL * lineNo);
    return QStringLiteral("%1").arg(static_cast<std::uint32_t>(sum), 8, 16, QLatin1Char('0')).toUpper();
}

bool IsAlwaysValid(const QVariant&, const QVariant&, const QVariant&)
{
    return true;
}

} // namespace q40
