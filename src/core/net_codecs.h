#pragma once
#include <QString>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

// The cell codecs of the network tables: values kept in runs of byte fields and shown as one
// cell. Each codec works both ways: from the stored fields to the cell's text (a fill), and
// from the cell's text to the values the fields get (a save).
//
// Reading is total: a field that is Null or outside its range gives "not set" (nullopt or the
// empty text), never an error, so a fill always shows something for a damaged record. Writing
// refuses a text it cannot store with ConversionError (core/value_errors.h); the save that called
// it refuses the sheet and writes nothing.
namespace q40::netcodec {

// ---- IPv4 address in four byte fields, first octet first
// "a.b.c.d" without leading zeros; nullopt when any octet is Null or not a byte.
std::optional<QString> AddressText(const QVariant& o1, const QVariant& o2, const QVariant& o3, const QVariant& o4);
std::optional<QString> AddressText(const std::vector<QVariant>& octets);   // four fields
// The octets of a cell text, cut at its first three dots: the number of the text before each
// dot, then the number of what is left (a further dot stays in the last piece, "1.2.3.4.5"
// gives 1, 2, 3 and 4.5, which rounds to 4). Each number is read as the leading number of its
// piece and rounded half to even. The empty text gives nullopt (Null in the four fields).
// Fewer than three dots, or a number that is no byte, throws ConversionError.
std::optional<std::array<int, 4>> AddressOctets(const QString& text);

// ---- a six-byte value (hardware address), two upper-case hex digits a byte, Null as "FF"
QString HexBytesText(const std::vector<QVariant>& bytes);
// Twelve hexadecimal digits (either case; blanks, ":" and "-" between pairs are dropped) give the
// six bytes; the empty text gives nullopt. Anything else throws ConversionError.
std::optional<std::array<int, 6>> HexBytes(const QString& text, int count = 6);

// ---- a 16-bit number in two byte fields, high byte first
// nullopt when either byte is Null or not a byte. The sheet decides how a value it calls
// "not set" (65535, or 255 and 255) shows.
std::optional<int> PairValue(const QVariant& high, const QVariant& low);
// The two bytes of a number, rounded half to even; outside 0..65535 throws ConversionError.
std::array<int, 2> PairBytes(double value);

// ---- a 32-bit number in four byte fields, most significant first
// A Null field adds nothing (255 counts as 255), so four Nulls give 0; nullopt when a field is
// neither Null nor a byte.
std::optional<quint32> QuadValue(const std::vector<QVariant>& bytes);
std::array<int, 4> QuadBytes(double value);   // 0..4294967295, rounded half to even

// ---- a 16-bit number stored signed (65535 as -1)
// The stored value as the sheet shows it: -1 shows 65535; nullopt for Null or a value that is
// no 16-bit number.
std::optional<int> UnsignedWordOf(const QVariant& stored);
// The stored form of a shown number: rounded half to even, -32768..32767 stay, 32768..98303 lose
// 65536 (65535 is stored as -1); anything else throws ConversionError.
int SignedWordOf(double shown);

// ---- bits of a byte or word as a text of "0" and "1"
enum class BitOrder { HighFirst,
                      LowFirst };
QString BitsText(quint32 value, int bits, BitOrder order);
// The value of a text of `bits` characters "0" and "1"; anything else throws ConversionError.
quint32 BitsValue(const QString& text, int bits, BitOrder order);

// ---- a version byte: high nibble major, low nibble minor, shown "major.minor"
std::optional<QString> VersionText(const QVariant& stored);
// "m.n" with both from 0 to 15; the empty text gives nullopt; anything else throws.
std::optional<int> VersionByte(const QString& text);

// ---- forgiving readers of the IP station sheets (MMC 840-859, 867): what the sheet holds is
// read as far as it goes instead of refused
// Six bytes from the pairs of characters at positions 1-2 ... 11-12: "0"-"9", "a"-"f" and "A"-"F"
// count as their digits, any other character and a missing one (a short text) as 0; characters
// after the twelfth are not read.
std::array<int, 6> HexBytesLoose(const QString& text);
// A byte of `bits` characters, the first weighing 2^(bits-1): the sum of each character's digit
// times its weight (a character that is no digit counts 0; characters beyond `bits` are not read).
// A sum beyond the byte throws ConversionError.
int WeightedBitsValue(const QString& text, int bits = 8);

// ---- a version kept as a major and a minor number in two byte fields, shown "V04.11"
QString DecimalVersionText(int major, int minor);
// "V04.11", "V4.11": the first character dropped, the first "." removed, the rest read as a
// decimal number (a character that is no digit counts 0), split into number / 100 and
// number % 100. No "." after the first character, or a number beyond 32767 or a major number
// beyond a byte, throws ConversionError.
std::array<int, 2> DecimalVersionBytes(const QString& text);

// ---- a version kept in a 16-bit word as hexadecimal digits, shown "V4.11" (word 0x0411)
// The word's hexadecimal digits h (1 to 4 of them): "V0.0h", "V0.hh", "Vh.hh", "Vhh.hh";
// nullopt for Null or -1 (not set).
std::optional<QString> HexVersionText(const QVariant& stored);
// The same word padded to four digits p, shown "V" & the number of the leading decimal digits of
// p's first two characters & "." & p's last two ("0A05" shows V0.05).
std::optional<QString> HexVersionPaddedText(const QVariant& stored);
// The stored word of a version text: the first character dropped, the first "." removed, the
// rest read as hexadecimal digits ("A"-"F" in either case count 10-15, any other character 0),
// folded to the signed 16-bit form (0xFFFF is -1). So "VA.05" gives 0x0A05 as it was shown.
// No "." after the first character, or more than four digits, throws ConversionError.
int HexVersionWord(const QString& text);

// ---- a text kept as a run of byte fields, one character code a field in the code page
// of the current language (platform/text/codec.h)
struct TextRun {
    int length = 0;                 // fields in the run
    std::vector<int> endCodes{0};   // a field holding one of these ends the text (Null always does)
    std::vector<int> skipCodes;     // codes passed over inside the run
    bool trim = true;               // blanks at both ends removed from the shown text
};
QString RunText(const std::vector<QVariant>& fields, const TextRun& run);
// The codes of a text for a run of `length` fields, padded with `pad`. A text whose code-page
// form is longer than the run throws ConversionError.
std::vector<int> RunCodes(const QString& text, int length, int pad);

} // namespace q40::netcodec
