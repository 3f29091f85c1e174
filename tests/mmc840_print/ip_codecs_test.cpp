// The forgiving and version codecs of the IP station sheets, both ways.
#include "core/net_codecs.h"
#include "core/value_errors.h"
#include "core_values/qt_printers.h"
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using namespace netcodec;

TEST(IpCodecs, HexBytesAreReadPairByPair)
{
    // The reader refuses none of these texts, so a wrong character costs its own digit and not the
    // whole address. In the last case G1 gives 0 * 16 + 1 = 1, zz gives 0, and the final pair 05
    // is a seventh byte that is left out.
    const std::vector<std::pair<QString, std::array<int, 6>>> cases = {
        {"0016A0F1C2D3", {0, 22, 160, 241, 194, 211}},
        {"0016a0f1c2d3", {0, 22, 160, 241, 194, 211}},
        {"001f2E3d4C5b", {0, 31, 46, 61, 76, 91}},
        {"12AB", {18, 171, 0, 0, 0, 0}},            // a short text: the rest counts 0
        {"G1zz0102030405", {1, 0, 1, 2, 3, 4}},      // no hex digit counts 0; beyond twelve not read
    };
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(HexBytesLoose(text), bytes) << text.toStdString();
}

TEST(IpCodecs, BitsAreWeighted)
{
    // The first character weighs 128 and the eighth 1, so 10000001 is 128 + 1 = 129. A short text
    // is read from the left, which makes a single 1 count 128, and a ninth character is ignored.
    EXPECT_EQ(WeightedBitsValue(QStringLiteral("10000001")), 129);
    EXPECT_EQ(WeightedBitsValue(QStringLiteral("1")), 128);
    EXPECT_EQ(WeightedBitsValue(QStringLiteral("00000001x")), 1);
    EXPECT_EQ(WeightedBitsValue(QStringLiteral("0a000001")), 1);
    // A letter counts 0, but a digit other than 0 and 1 can be refused: 2 in the first place
    // throws.
    EXPECT_THROW(WeightedBitsValue(QStringLiteral("20000000")), ConversionError);
}

TEST(IpCodecs, DecimalVersions)
{
    EXPECT_EQ(DecimalVersionText(4, 11), "V04.11");
    EXPECT_EQ(DecimalVersionText(2, 5), "V02.05");
    // Reading takes one or two digits before the point, though the text is written with two. A
    // text without a point is refused, and so is a part of 999, which no byte can hold.
    EXPECT_EQ(DecimalVersionBytes("V04.51"), (std::array<int, 2>{4, 51}));
    EXPECT_EQ(DecimalVersionBytes("V4.11"), (std::array<int, 2>{4, 11}));
    EXPECT_EQ(DecimalVersionBytes("V10.05"), (std::array<int, 2>{10, 5}));
    EXPECT_THROW(DecimalVersionBytes("V04"), ConversionError);
    EXPECT_THROW(DecimalVersionBytes("V999.99"), ConversionError);
}

TEST(IpCodecs, HexVersionsRoundTrip)
{
    // The low byte gives the two digits after the point: 291 is 0x123, hence V1.23. The word is
    // signed, so 0xABCD appears as -21555. The padded text shows 0 for a major part with
    // hexadecimal letters, as in 2565 = 0xA05.
    const std::vector<std::tuple<int, QString, QString>> cases = {
        {291, "V1.23", "V1.23"}, {5, "V0.05", "V0.05"}, {18, "V0.12", "V0.12"}, {9029, "V23.45", "V23.45"}, {0, "V0.00", "V0.00"}, {2565, "VA.05", "V0.05"}, {-21555, "VAB.CD", "V0.CD"}};
    for (const auto& [word, shown, padded] : cases) {
        EXPECT_EQ(HexVersionText(word), shown) << word;
        EXPECT_EQ(HexVersionPaddedText(word), padded) << word;
        // The shown text is the one read back, because the padded text has lost a major part with
        // letters and could not give the word again.
        EXPECT_EQ(HexVersionWord(shown), word) << shown.toStdString() << " is read back as shown";
    }
    // -1 has all 16 bits set and counts as no version, just as Null does.
    EXPECT_EQ(HexVersionText(-1), std::nullopt);
    EXPECT_EQ(HexVersionText(QVariant()), std::nullopt);
    EXPECT_EQ(HexVersionWord("V4.11"), 1041);
    EXPECT_EQ(HexVersionWord("V10.25"), 4133);
    EXPECT_THROW(HexVersionWord("V411"), ConversionError);
}

} // namespace
} // namespace q40::test
