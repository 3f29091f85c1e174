// The fields that hold a port or a number packed as digits (MMC 406, and fields 17-22 of the
// view-only MMC 409). A number that starts with 0 packs to a word among the port numbers
// ("0123" is 0x0123, port 291); where that port has no station number in the sheet's tenant
// the word shows its digits, so what was typed comes back and an unchanged save keeps it.
#include "trunk_fixture.h"

namespace q40::test {
namespace {

constexpr int kRow = kTrunkB;      // the row typed into
constexpr int kTenant2Only = 80;   // a port of the plan numbered in tenant 2 only

struct LeadingZero {
    const char* name;
    QString typed;
    int word;          // what it packs to
    QString shown;     // what the cell shows for the word; typing is refused when it is not `typed`
};
void PrintTo(const LeadingZero& c, std::ostream* os) { *os << c.name; }

const LeadingZero kLeadingZeros[] = {
    {"Zero", "0", 0x0FFF, "0"},                          // port 4095: not in the plan
    {"ZeroOne", "01", 0x01FF, "01"},                     // port 511: a feature without a number
    {"ZeroOneTwoThree", "0123", 0x0123, "0123"},         // port 291: an IP phone without a number
    {"TwoZeros", "00", 0x00FF, "00"},                    // port 255
    {"ThreeZeros", "000", 0x000F, "000"},                // port 15
    {"FourZeros", "0000", 0x0000, "0000"},               // port 0
    {"OneThousand", "1000", 0x1000, "1000"},             // port 4096: not in the plan
    {"NumberedInTheOtherTenant", "0050", kTenant2Only, "0050"},
    {"PortOfATrunk", "0030", kTrunkA, "701"},            // port 48 is trunk 701
    {"PortOfAnotherTrunk", "0048", kE1A, "711"},         // port 72 is trunk 711
};

class LeadingZeroDigits : public TrunkSheetTest, public ::testing::WithParamInterface<LeadingZero> {
protected:
    void SetUp() override
    {
        TrunkSheetTest::SetUp();
        useTrunkFile();
        numberStation(kTenant2Only, QString(), QStringLiteral("880"));
    }
};

// Typed into each destination column of MMC 406, saved, reloaded, saved unchanged and the file
// opened again: the word stays and the cell shows what was typed. Digits that would read back as
// a station's port are refused with a message, and nothing is written.
TEST_P(LeadingZeroDigits, TypedInto406AreKeptThroughReloadAndUnchangedSaves)
{
    const LeadingZero& c = GetParam();
    for (int col = 2; col <= 7; ++col) {
        execute(QStringLiteral("DELETE FROM 406"));
        ASSERT_NE(open(406), nullptr);
        ASSERT_TRUE(type(rowOfPort(kRow), col, c.typed)) << "column " << col;
        if (c.shown != c.typed) {
            const int told = int(messages().size());
            EXPECT_FALSE(save()) << "column " << col;
            EXPECT_EQ(recordCount(QStringLiteral("406")), 0) << "column " << col;
            EXPECT_TRUE(sheet()->sheetChanged());
            ASSERT_GT(messages().size(), told);
            EXPECT_TRUE(messages().last().contains(c.shown)) << messages().last().toStdString();
            closeSheet();
            continue;
        }
        ASSERT_TRUE(save()) << "column " << col;
        EXPECT_EQ(field(406, kRow, col - 1), c.word) << "column " << col;
        reload();
        EXPECT_EQ(cell(rowOfPort(kRow), col), c.shown) << "after Reload, column " << col;
        sheet()->setSheetChanged(true);
        ASSERT_TRUE(save());
        EXPECT_EQ(field(406, kRow, col - 1), c.word) << "saved unchanged, column " << col;
        reopenFile();
        ASSERT_NE(open(406), nullptr);
        EXPECT_EQ(cell(rowOfPort(kRow), col), c.shown) << "after reopening, column " << col;
        closeSheet();
    }
}

// The word as the file holds it: MMC 406 shows it and an unchanged save writes it back; MMC 409
// shows it in its six columns the same way.
TEST_P(LeadingZeroDigits, StoredWordsShowAndComeBackUnchanged)
{
    const LeadingZero& c = GetParam();
    std::map<int, QVariant> destinations{{0, kRow}};
    std::map<int, QVariant> status{{0, kRow}};
    for (int k = 0; k < 6; ++k) {
        destinations[1 + k] = c.word;
        status[17 + k] = c.word;
    }
    putRecord(QStringLiteral("406"), destinations);
    putRecord(QStringLiteral("409"), status);

    ASSERT_NE(open(406), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kRow), 2, 7), QStringList(6, c.shown));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(field(406, kRow, 1 + k), c.word) << "field " << 1 + k;
    closeSheet();

    ASSERT_NE(open(409), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kRow), 21, 26), QStringList(6, c.shown));
}

INSTANTIATE_TEST_SUITE_P(Mmc406And409, LeadingZeroDigits, ::testing::ValuesIn(kLeadingZeros),
                         [](const ::testing::TestParamInfo<LeadingZero>& info) { return info.param.name; });

// Words that no typed text packs to (a digit after a filler nibble, a filler in front) show
// what their digits read as; an unchanged save keeps the word itself.
TEST_F(TrunkSheetTest, WordsNoTextPacksToAreKeptByAnUnchangedSave)
{
    useTrunkFile();
    const int words[] = {0x0F12, 0x25F3, qint16(0xF123), 2000};
    putRecord(QStringLiteral("406"), {{0, kRow}, {1, words[0]}, {2, words[1]}, {3, words[2]}, {4, words[3]}});
    ASSERT_NE(open(406), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kRow), 2, 5), (QStringList{"0", "25", "", "ALL"}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(field(406, kRow, 1 + k), words[k]) << "field " << 1 + k;
}

} // namespace
} // namespace q40::test
