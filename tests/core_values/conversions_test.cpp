/*
 * Pins down the number conversions at the edges of their ranges, along with the packing of digit
 * texts into words and the arithmetic of dump addresses. Most tests walk a table of inputs and
 * expected results, and values out of range go through errorKindOf, which turns the thrown
 * ConversionError into a comparable kind. The digit word tests check packing and unpacking
 * separately first and then together over all short digit texts.
 */
#include "core/conversions.h"
#include "core/value_errors.h"
#include "qt_printers.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <limits>

using namespace q40;

namespace {

// Runs the call and returns the kind of its ConversionError. Another exception type is not caught
// here and fails the test by itself.
ConversionError::Kind errorKindOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const ConversionError& e) {
        return e.kind();
    }
    // A call that does not throw is recorded as a failure here. The value returned afterwards only
    // satisfies the signature.
    ADD_FAILURE() << "no ConversionError";
    return ConversionError::Kind::InvalidArgument;
}

} // namespace

TEST(WordConversions, SignedAndUnsignedAtTheBoundaries)
{
    struct Case {
        std::int32_t word;
        std::int16_t stored;
    };
    // From 32768 upwards the stored form is the word minus 65536, so 0xFFFE (65534) is stored as
    // -2. Each row is checked in both directions.
    const Case cases[] = {
        {0, 0},
        {1, 1},
        {32767, 32767},
        {32768, -32768},
        {0xFFFE, -2},
        {65535, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(ToSigned16(c.word), c.stored);
        EXPECT_EQ(ToUnsigned16(c.stored), c.word);
    }
    // A stored value passes through unchanged.
    EXPECT_EQ(ToSigned16(-1), -1);
    EXPECT_EQ(ToSigned16(-32768), -32768);
}

TEST(WordConversions, ValuesThatDoNotFitAreOverflowErrors)
{
    // 0x18000 has 0x8000 in its low 16 bits, so plain truncation would quietly give -32768 instead
    // of an error.
    const std::int32_t tooBigForSigned16[] = {0x18000, -32769, std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t x : tooBigForSigned16) {
        SCOPED_TRACE(x);
        EXPECT_EQ(errorKindOf([x] { ToSigned16(x); }), ConversionError::Kind::Overflow);
    }
    // ToUnsigned16 takes a stored (signed) value; the unsigned form is no valid argument.
    const int notSigned16[] = {32768, 65535, -32769};
    for (int x : notSigned16) {
        SCOPED_TRACE(x);
        EXPECT_EQ(errorKindOf([x] { ToUnsigned16(x); }), ConversionError::Kind::Overflow);
    }
}

TEST(ByteConversion, NegativeBytesBecomeUnsigned)
{
    struct Case {
        int stored;
        int byte;
    };
    // Negative input gains 256, so -1 becomes 255 and -256 becomes 0. That makes -256 to 255 the
    // accepted range, and the loop below tries the values just outside it.
    const Case cases[] = {{-1, 255}, {-128, 128}, {-256, 0}, {0, 0}, {255, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(ToUnsigned8(c.stored), c.byte);
    }
    for (int x : {256, 300, -257, 32767}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(errorKindOf([x] { ToUnsigned8(x); }), ConversionError::Kind::Overflow);
    }
}

TEST(LongConversion, UnsignedRangeAndHalfToEvenRounding)
{
    struct Case {
        double x;
        std::int32_t expected;
    };
    // Values from 2147483648 up to 4294967295 wrap by subtracting 4294967296, so the highest gives
    // -1. The lowest 32-bit number is written as a subtraction because 2147483648 itself does not
    // fit an int.
    const Case cases[] = {
        {4294967295.0, -1},
        {2147483647.0, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {-2147483648.0, -2147483647 - 1},
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {2.4999, 2},
        {2.5001, 3},
        {4294967294.5, -2},  // -1.5 rounds to the even -2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ToSigned32(c.x), c.expected);
    }
    // NaN compares false with every limit, so a range check that only asks "too small or too
    // large" would let it through.
    for (double x : {8589934592.0, -2147483649.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(errorKindOf([x] { ToSigned32(x); }), ConversionError::Kind::Overflow);
    }
}

TEST(DigitWord, PacksOneToFourDigitsAndNothingElse)
{
    struct Case {
        const char* text;
        int word;
    };
    // Digits fill the word from the top nibble and unused nibbles become F, so "47" gives 0x47FF.
    // This keeps "0" (0x0FFF) apart from "0000" (0x0000). An empty text and one of more than four
    // characters both give 0, the same word as "0000".
    const Case cases[] = {
        {"4", 0x4FFF},
        {"47", 0x47FF},
        {"472", 0x472F},
        {"4725", 0x4725},
        {"0", 0x0FFF},
        {"0000", 0x0000},
        {"9999", -26215},  // 0x9999 as a stored (signed) value
        {"", 0},
        {"12345", 0},
        {"99999999", 0},
        {"*", 0x0FFF},
        {"4*", 0x40FF},
        {"#12", 0x012F},
        {"a9", 0x09FF},  // a non-digit counts as 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cast brings the table's int to the stored signed form.
        EXPECT_EQ(PackDigitWord(QString::fromLatin1(c.text)), static_cast<std::int16_t>(c.word));
    }
}

TEST(DigitWord, UnpacksUpToTheFirstNibbleAboveNine)
{
    struct Case {
        int word;
        const char* text;
    };
    // Reading stops at the first nibble above 9: 0x472F yields 4, 7 and 2, and then F ends the
    // text. A word whose top nibble is already above 9 gives an empty text.
    const Case cases[] = {
        {0x4FFF, "4"},
        {0x472F, "472"},
        {0x4725, "4725"},
        {0x0FFF, "0"},
        {-1, ""},          // 0xFFFF: not set
        {0x4F25, "4"},     // digits after the first nibble above 9 are ignored
        {0, "0000"},       // so the packed empty text does not come back empty
        {-26215, "9999"},  // 0x9999
        {-24285, ""},      // 0xA123: top nibble above 9
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(UnpackDigitWord(c.word), QString::fromLatin1(c.text));
    }
}

TEST(DigitWord, EveryDigitTextOfOneToFourDigitsComesBack)
{
    // Covers 10 + 100 + 1000 + 10000 = 11110 texts.
    for (int length = 1; length <= 4; ++length) {
        int limit = 1;
        for (int i = 0; i < length; ++i)
            limit *= 10;
        for (int n = 0; n < limit; ++n) {
            // Padding keeps leading zeros significant: 7 at length 3 is "007", packs to 0x007F and
            // must come back as "007", not "7".
            const QString text = QStringLiteral("%1").arg(n, length, 10, QLatin1Char('0'));
            ASSERT_EQ(UnpackDigitWord(PackDigitWord(text)), text);
        }
    }
}

TEST(DumpAddress, HexTextPlusSixteenBytesPerLine)
{
    struct Case {
        const char* text;
        int line;
        const char* code;
    };
    // The result is the hex value plus 16 times the line, as eight digits: 0x1A0 + 0x10 = 0x1B0.
    // In the nine-digit case the last eight digits count, all zero here, and two lines add 0x20.
    const Case cases[] = {
        {"1A0", 1, "000001B0"},
        {"", 0, "00000000"},
        {"ff", 0, "000000FF"},
        {"abcDEF", 0, "00ABCDEF"},
        {"1G", 0, "00000010"},              // a character that is no hex digit counts 0 in its place
        {"7FFFFFEF", 1, "7FFFFFFF"},
        {"7FFFFFFF", 1, "8000000F"},        // the upper half of the address space is reachable
        {"80000000", 0, "80000000"},
        {"80000000", 1, "80000010"},
        {"FFFFFFEF", 1, "FFFFFFFF"},
        {"FFFFFFF0", 1, "FFFFFFF0"},        // the line step would leave 32 bits: skipped
        {"FFFFFFFF", 0, "FFFFFFFF"},
        {"100000000", 2, "00000020"},       // a ninth digit is skipped
        {"ABCDEF12", 3, "ABCDEF42"},
        {"", -1, "00000000"},               // nor does a step go below 0
        {"10", -1, "00000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexTextToCode(QString::fromLatin1(c.text), c.line), QString::fromLatin1(c.code));
    }
}
