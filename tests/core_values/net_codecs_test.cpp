/*
 * Checks the conversions between database byte fields and what a user reads or types: dotted
 * addresses, six-byte hex values, 16-bit and 32-bit numbers, bit texts, versions and character
 * runs. For most of them the test goes both ways, from fields to text or number and back. Towards
 * the display, bad or missing fields usually give an empty optional. Towards storage, input that
 * does not fit throws ConversionError, so a typing error is not stored as something else.
 */
#include "core/net_codecs.h"
#include "core/value_errors.h"
#include "platform/text/codec.h"
#include "qt_printers.h"
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::netcodec;

namespace {

// A default QVariant counts as null and plays the part of an empty database field in the tables
// below.
const QVariant kNull;

// ---- dotted addresses
struct AddressShown {
    // A vector rather than an array of four, so that a run of the wrong length can be passed too.
    std::vector<QVariant> octets;
    std::optional<QString> shown;
};

TEST(NetCodecs, AddressesShowDottedOrNotSet)
{
    const AddressShown cases[] = {
        {{10, 20, 30, 40}, QStringLiteral("10.20.30.40")},
        {{192, 168, 0, 10}, QStringLiteral("192.168.0.10")},
        {{0, 0, 0, 0}, QStringLiteral("0.0.0.0")},
        {{255, 255, 255, 255}, QStringLiteral("255.255.255.255")},
        {{10, 20, kNull, 40}, std::nullopt},     // any Null octet empties the address
        {{10, 20, 30, 256}, std::nullopt},       // a value no byte holds is not set, not an error
        {{10, 20, -1, 40}, std::nullopt},
        {{10, 20, 30}, std::nullopt},            // a run of the wrong length
    };
    for (const AddressShown& c : cases)
        EXPECT_EQ(AddressText(c.octets), c.shown) << c.octets.size();
}

struct AddressStored {
    QString text;
    std::optional<std::array<int, 4>> octets;
    // Only rows that expect an error set this; their octets are then not looked at.
    bool refused = false;
};

TEST(NetCodecs, AddressesAreCutAtTheirFirstThreeDots)
{
    using A = std::array<int, 4>;
    // Leading zeros do not mean octal: "010" is 10, not 8. A blank text means no address and gives
    // an empty optional, whereas a text with too few dots is an error.
    const AddressStored cases[] = {
        {QStringLiteral("192.168.1.10"), A{192, 168, 1, 10}},
        {QStringLiteral(" 10.0.0.1 "), A{10, 0, 0, 1}},
        {QStringLiteral("010.001.000.009"), A{10, 1, 0, 9}},
        {QStringLiteral("1.2.3.4.5"), A{1, 2, 3, 4}},      // the rest stays in the last piece: 4.5 rounds to 4
        {QStringLiteral("1.2.3.5.5"), A{1, 2, 3, 6}},      // and 5.5 to 6
        {QStringLiteral("1..3.4"), A{1, 0, 3, 4}},         // an empty piece is 0
        {QString(), std::nullopt},
        {QStringLiteral("   "), std::nullopt},
        {QStringLiteral("10.1.1"), std::nullopt, true},    // fewer than three dots
        {QStringLiteral("10"), std::nullopt, true},
        {QStringLiteral("256.1.1.1"), std::nullopt, true}, // no byte
        {QStringLiteral("1.1.1.-1"), std::nullopt, true},
    };
    for (const AddressStored& c : cases) {
        if (c.refused) {
            EXPECT_THROW(AddressOctets(c.text), ConversionError) << c.text.toStdString();
            continue;
        }
        EXPECT_EQ(AddressOctets(c.text), c.octets) << c.text.toStdString();
    }
}

// ---- six-byte values
TEST(NetCodecs, SixByteValuesAreTwelveHexDigits)
{
    EXPECT_EQ(HexBytesText({0, 0x1A, 0x2b, 0xff, 9, 0x80}), QStringLiteral("001A2BFF0980"));
    // Null and 255 look the same as text, so a Null shown this way and read back becomes 255.
    EXPECT_EQ(HexBytesText({0, kNull, 1, 2, 3, 4}), QStringLiteral("00FF01020304")) << "Null shows FF";
    EXPECT_EQ(HexBytes(QStringLiteral("001a2bFF0980")), (std::array<int, 6>{0, 0x1A, 0x2B, 0xFF, 9, 0x80}));
    // Colons between the bytes are accepted and give the same six values as the plain digits.
    EXPECT_EQ(HexBytes(QStringLiteral("00:1A:2B:FF:09:80")), (std::array<int, 6>{0, 0x1A, 0x2B, 0xFF, 9, 0x80}));
    EXPECT_EQ(HexBytes(QString()), std::nullopt);
    // Five bytes, seven bytes, and twelve characters of which one is no hex digit.
    for (const char* bad : {"001A2BFF09", "001A2BFF0980AA", "001A2BFF09G0"})
        EXPECT_THROW(HexBytes(QString::fromLatin1(bad)), ConversionError) << bad;
}

// ---- 16-bit pairs, 32-bit quads and signed words
TEST(NetCodecs, NumbersInByteFieldsGoBothWays)
{
    // The first field is the high byte: 0x12 * 256 + 0x34 = 0x1234, which is the 4660 split again
    // below.
    EXPECT_EQ(PairValue(0x12, 0x34), 0x1234);
    EXPECT_EQ(PairValue(255, 255), 65535) << "the sheet decides whether 65535 is not set";
    EXPECT_EQ(PairValue(kNull, 1), std::nullopt);
    EXPECT_EQ(PairValue(1, 300), std::nullopt);
    EXPECT_EQ(PairBytes(4660), (std::array<int, 2>{0x12, 0x34}));
    EXPECT_EQ(PairBytes(2.5), (std::array<int, 2>{0, 2})) << "halves round to even";
    EXPECT_EQ(PairBytes(3.5), (std::array<int, 2>{0, 4}));
    EXPECT_THROW(PairBytes(65536), ConversionError);
    EXPECT_THROW(PairBytes(-1), ConversionError);

    // Null is treated differently here than in a pair: one Null leaves a pair not set, while in a
    // quad it counts as 0, even if all four are Null. A number that is no byte still makes the
    // quad not set.
    EXPECT_EQ(QuadValue({1, 2, 3, 4}), 0x01020304u);
    EXPECT_EQ(QuadValue({255, 255, 255, 255}), 0xFFFFFFFFu);
    EXPECT_EQ(QuadValue({1, kNull, 3, 4}), 0x01000304u) << "a Null field adds nothing";
    EXPECT_EQ(QuadValue({kNull, kNull, kNull, 7}), 7u);
    EXPECT_EQ(QuadValue({kNull, kNull, kNull, kNull}), 0u);
    EXPECT_EQ(QuadValue({1, 300, 3, 4}), std::nullopt) << "a field that is no byte";
    // Passed as a double because the number is above the range of a 32-bit int.
    EXPECT_EQ(QuadBytes(4294967295.0), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_EQ(QuadBytes(16909060), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_THROW(QuadBytes(4294967296.0), ConversionError);

    struct Word {
        QVariant stored;
        std::optional<int> shown;
    };
    // A stored negative gains 65536, so -32768 shows as 32768. 70000 fits no word and shows as not
    // set instead of throwing.
    for (const Word& w : {Word{-1, 65535}, Word{255, 255}, Word{-32768, 32768}, Word{0, 0}, Word{kNull, std::nullopt},
                          Word{70000, std::nullopt}})
        EXPECT_EQ(UnsignedWordOf(w.stored), w.shown) << w.stored.toString().toStdString();
    struct Signed {
        double shown;
        int stored;
    };
    // Numbers above 32767 lose 65536, so 98303 becomes 32767. One more would leave 32768, which no
    // signed word holds, hence the error for 98304 below.
    for (const Signed& s : {Signed{65535, -1}, Signed{32768, -32768}, Signed{32767, 32767}, Signed{98303, 32767},
                            Signed{-5, -5}, Signed{0.5, 0}})
        EXPECT_EQ(SignedWordOf(s.shown), s.stored) << s.shown;
    EXPECT_THROW(SignedWordOf(98304), ConversionError);
    EXPECT_THROW(SignedWordOf(-32769), ConversionError);
}

// ---- bits and versions
TEST(NetCodecs, BitsReadInEitherOrder)
{
    EXPECT_EQ(BitsText(0x2C, 8, BitOrder::HighFirst), QStringLiteral("00101100"));
    // The same byte with its bits in reverse: 00101100 read from the low end is 00110100.
    EXPECT_EQ(BitsText(0x2C, 8, BitOrder::LowFirst), QStringLiteral("00110100"));
    EXPECT_EQ(BitsText(5, 4, BitOrder::HighFirst), QStringLiteral("0101"));
    EXPECT_EQ(BitsValue(QStringLiteral("00101100"), 8, BitOrder::HighFirst), 0x2Cu);
    EXPECT_EQ(BitsValue(QStringLiteral("00110100"), 8, BitOrder::LowFirst), 0x2Cu);
    // One digit too few, a character that is no bit, and nothing at all: the text must have
    // exactly the stated number of bits.
    for (const char* bad : {"0010110", "0010110a", ""})
        EXPECT_THROW(BitsValue(QString::fromLatin1(bad), 8, BitOrder::HighFirst), ConversionError) << bad;
}

TEST(NetCodecs, VersionBytesShowMajorDotMinor)
{
    // The high nibble is the major number and the low nibble the minor, so 0x12 is 1.2 and neither
    // part can exceed 15.
    EXPECT_EQ(VersionText(0x12), QStringLiteral("1.2"));
    EXPECT_EQ(VersionText(0xF0), QStringLiteral("15.0"));
    EXPECT_EQ(VersionText(kNull), std::nullopt);
    EXPECT_EQ(VersionByte(QStringLiteral("1.2")), 0x12);
    EXPECT_EQ(VersionByte(QStringLiteral(" 15.15 ")), 0xFF);
    EXPECT_EQ(VersionByte(QString()), std::nullopt);
    // 16 does not fit a nibble, and the other texts do not consist of exactly two numbers.
    for (const char* bad : {"16.0", "1", "1.2.3", "a.b"})
        EXPECT_THROW(VersionByte(QString::fromLatin1(bad)), ConversionError) << bad;
}

// ---- texts in runs of byte fields
TEST(NetCodecs, TextRunsEndAndSkipAsDeclared)
{
    // The meaning of codes above 127 depends on the language set. Language 0 makes 0xE9 an é,
    // which the expected texts below rely on.
    codec::setLanguage(0);
    const std::vector<QVariant> fields = {' ', 'A', 'b', 0xE9, ' ', 0, 'X', 'Y'};
    EXPECT_EQ(RunText(fields, {.length = 8}), QString::fromUtf8("Ab\u00e9")) << "code 0 ends it, blanks trimmed";
    // With no end codes the run continues past the 0, which is dropped. The blank in front of it
    // stays because trimming only touches the ends.
    EXPECT_EQ(RunText(fields, {.length = 8, .endCodes = {}, .skipCodes = {0}}), QString::fromUtf8("Ab\u00e9 XY"));
    // Only the first three fields are read, and without trimming the leading blank survives.
    EXPECT_EQ(RunText(fields, {.length = 3, .trim = false}), QStringLiteral(" Ab"));
    EXPECT_EQ(RunText({'A', kNull, 'B'}, {.length = 3}), QStringLiteral("A")) << "Null ends it";
    EXPECT_EQ(RunText({'A', 255, 'B'}, {.length = 3, .endCodes = {255}}), QStringLiteral("A"));

    // A short text is filled up with the given code. A text longer than the run is refused, not
    // cut, as the last check shows.
    EXPECT_EQ(RunCodes(QStringLiteral("Ab"), 4, 32), (std::vector<int>{'A', 'b', 32, 32}));
    EXPECT_EQ(RunCodes(QString::fromUtf8("\u00e9"), 2, 255), (std::vector<int>{0xE9, 255}));
    EXPECT_EQ(RunCodes(QString(), 2, 0), (std::vector<int>{0, 0}));
    EXPECT_THROW(RunCodes(QStringLiteral("ABCDE"), 4, 0), ConversionError);
}

} // namespace
