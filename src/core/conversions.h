#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

namespace q40 {

// The database keeps the telephone system's 16-bit words signed (0xFFFF is stored as -1,
// "not set"), while the sheets and the wire treat them as unsigned. These conversions move
// values between the two forms; each is a pure function of its arguments.
//
// An argument outside the type the operation takes (a "16-bit integer" beyond -32768..32767)
// is refused with ConversionError(Overflow), as the call itself would be.

// x when x <= 32767, else x - 65536; Overflow when that is no signed 16-bit value.
std::int16_t ToSigned16(std::int32_t x);
// x when x >= 0, else x + 65536 (x must be a signed 16-bit value).
std::int32_t ToUnsigned16(int x);
// x when x <= 2147483647, else x - 4294967296, rounded half to even; Overflow when that
// is no signed 32-bit value.
std::int32_t ToSigned32(double x);
// x when x >= 0, else x + 256; Overflow when that is no byte.
std::uint8_t ToUnsigned8(int x);

// A packed digit word holds up to four decimal digits in its nibbles, the first digit in
// the top nibble; the nibbles after the last digit are 0xF ("472" is 0x472F).
QString UnpackDigitWord(int word);               // "" when the top nibble is above 9
std::int16_t PackDigitWord(const QString& text); // 0 for the empty text or 5+ characters
// A text of one to four decimal digits: what a packed digit word can hold.
bool IsDigitWordText(const QString& text);

// The hexadecimal address, eight upper-case digits, of line `line` (16 bytes each) of a
// memory-dump record whose start address is `text` in hexadecimal. Addresses are unsigned
// 32-bit: a step that would take the sum below 0 or above FFFFFFFF is skipped, so the upper
// half of the address space ("80000000" and up) shows as it is.
QString HexTextToCode(const QString& text, int line);

// A validator of the editing rules that accepts every value.
bool IsAlwaysValid(const QVariant& a, const QVariant& b, const QVariant& c);

} // namespace q40
