// The trunk sheets as a new user meets them: a new file with trunk ports numbered, each sheet
// opened from the tree, an edit made through the editing rules, saved, and shown again after
// Reload and after the file was closed and opened again.
#include "trunk_fixture.h"

namespace q40::test {
namespace {

struct RoundTrip {
    int mmc;
    int col;
    QString shownWithoutRecord;
    QString entered;
    bool typed;         // typed key by key; otherwise chosen from the cell's list
    int field;
    QVariant stored;
};
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << "MMC " << c.mmc << " column " << c.col; }

class TrunkRoundTrip : public TrunkSheetTest, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(TrunkRoundTrip, ShowsDefaultsTakesAnEditAndKeepsIt)
{
    const RoundTrip c = GetParam();
    useTrunkFile();
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kTrunkB);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, 1), QStringLiteral("702"));
    EXPECT_EQ(cell(row, c.col), c.shownWithoutRecord);
    EXPECT_TRUE(sheet()->tbrChild().buttonEnabled(1)) << "Save";

    ASSERT_TRUE(c.typed ? type(row, c.col, c.entered) : choose(row, c.col, c.entered));
    EXPECT_TRUE(sheet()->sheetChanged());
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.mmc, kTrunkB, c.field), c.stored);

    reload();
    EXPECT_EQ(cell(rowOfPort(kTrunkB), c.col), c.entered.trimmed());
    EXPECT_EQ(cell(rowOfPort(kTrunkA), c.col), c.shownWithoutRecord) << "saved unchanged";
    reopenFile();
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_EQ(cell(rowOfPort(kTrunkB), c.col), c.entered.trimmed());
}

INSTANTIATE_TEST_SUITE_P(
    Mmc400To422, TrunkRoundTrip,
    ::testing::Values(
        RoundTrip{400, 2, "ON", "OFF", false, 1, 0},
        RoundTrip{400, 10, "NONE", "TONE", false, 9, 4},
        RoundTrip{400, 12, "OFF", "ON", false, 11, 1},
        RoundTrip{401, 2, "BOTH WAY", "OUTGOING", false, 1, 2},
        RoundTrip{402, 2, "CO LINE", "ISDN", false, 1, 2},
        RoundTrip{403, 5, "OFF", "ON", false, 4, 1},
        RoundTrip{404, 2, "", "Main Line", true, 1, "Main Line"},
        RoundTrip{405, 2, "", "Sales", true, 1, "Sales"},
        RoundTrip{406, 3, "", "701", true, 2, kTrunkA},
        RoundTrip{408, 3, "", "ALL", false, 2, 2000},
        RoundTrip{410, 3, "OFF", "ON", false, 2, 1},
        RoundTrip{412, 2, "NORMAL", "BUSY OUT", false, 1, 1},
        RoundTrip{413, 4, "NATIONAL", "LOCAL", false, 3, 4},
        RoundTrip{414, 2, "STANDARD", "LONG", false, 1, 2},
        RoundTrip{415, 2, "0 dB", "+6 dB", false, 1, 2},
        RoundTrip{417, 2, "NONE", "NATIONAL", false, 2, 2},
        RoundTrip{417, 3, "NONE", "LOCAL", false, 1, 1},
        RoundTrip{418, 2, "OFF", "PRIORITY", false, 2, 2},
        RoundTrip{419, 5, "DEFAULT", "LONG", false, 4, 2},
        RoundTrip{421, 4, "1", "3", true, 3, 2},
        RoundTrip{422, 9, "OFF", "ON", false, 8, 1}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) {
        return QStringLiteral("Mmc%1Col%2").arg(info.param.mmc).arg(info.param.col).toStdString();
    });

// A port without a record saved unchanged: the record takes what its cells show, converted
// back (the first field of each listed run).
struct UntouchedSave {
    int mmc;
    std::vector<QVariant> fields;   // fields 1, 2, ...
};
void PrintTo(const UntouchedSave& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class UntouchedTrunkSave : public TrunkSheetTest, public ::testing::WithParamInterface<UntouchedSave> {};

TEST_P(UntouchedTrunkSave, StoresWhatTheCellsShow)
{
    const UntouchedSave c = GetParam();
    useTrunkFile();
    ASSERT_NE(open(c.mmc), nullptr);
    ASSERT_TRUE(save());
    for (size_t i = 0; i < c.fields.size(); ++i)
        EXPECT_EQ(field(c.mmc, kTrunkA, int(i) + 1), c.fields[i]) << "field " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Mmc400To422, UntouchedTrunkSave,
    ::testing::Values(
        UntouchedSave{400, {1, 1, 0, 0, 1, 0, 1, 0, 2, 1, 0}},
        UntouchedSave{401, {0}},
        UntouchedSave{403, {0, 0, 0, 0, 0, 0}},
        UntouchedSave{404, {QString()}},
        UntouchedSave{406, {-1, -1, -1, -1, -1, -1}},
        UntouchedSave{408, {-1, -1}},
        UntouchedSave{410, {0, 0, 0}},
        UntouchedSave{413, {1, 0, 2}},
        UntouchedSave{417, {0, 0}},
        UntouchedSave{419, {255, 255, 255, 0}},
        UntouchedSave{421, {0, 0, 0, 0, 0, 0}},
        UntouchedSave{422, {0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<UntouchedSave>& info) { return "Mmc" + std::to_string(info.param.mmc); });

// MMC 406: a value is a port only where the number plan holds that port; anything else is a
// number packed as digits, so what is typed comes back as it was typed.
TEST_F(TrunkSheetTest, DestinationsArePortsOrPackedDigits)
{
    struct Case {
        QVariant stored;    // put in before the sheet opens (invalid: none)
        QString typed;      // typed into the cell (null: left as shown)
        QString shown;
        QVariant saved;
    };
    const std::vector<Case> cases{
        {0x25FF, QString(), QStringLiteral("25"), 0x25FF},
        {kTrunkA, QString(), QStringLiteral("701"), kTrunkA},
        {QVariant(), QStringLiteral("4711"), QStringLiteral("4711"), 0x4711},
        {QVariant(), QStringLiteral("0"), QStringLiteral("0"), 0x0FFF},
        {QVariant(), QStringLiteral("1000"), QStringLiteral("1000"), 0x1000},
        {QVariant(), QStringLiteral("702"), QStringLiteral("702"), kTrunkB},
        {0x1FFF, QStringLiteral(""), QString(), -1},
    };
    useTrunkFile();
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const int port = kTrunkA + int(i % 4);
        const int col = 2 + int(i / 4);
        execute(QStringLiteral("DELETE FROM 406"));
        if (c.stored.isValid())
            putRecord(QStringLiteral("406"), {{0, port}, {col - 1, c.stored}});
        ASSERT_NE(open(406), nullptr);
        const int row = rowOfPort(port);
        if (!c.typed.isNull()) {
            if (c.typed.isEmpty())
                put(row, col, QString());
            else
                ASSERT_TRUE(type(row, col, c.typed)) << i;
        }
        EXPECT_EQ(cell(row, col), c.shown) << i;
        ASSERT_TRUE(save()) << i;
        EXPECT_EQ(field(406, port, col - 1), c.saved) << i;
        reload();
        EXPECT_EQ(cell(rowOfPort(port), col), c.shown) << "after Reload, case " << i;
        closeSheet();
    }
}

// A value its field cannot hold fails the whole save: nothing is written, the sheet stays
// changed and the user is told.
TEST_F(TrunkSheetTest, ASaveThatFailsOnOneCellWritesNothing)
{
    useTrunkFile();
    putRecord(QStringLiteral("421"), {{0, kTrunkA}, {1, 4}});
    ASSERT_NE(open(421), nullptr);
    put(rowOfPort(kTrunkA), 3, QStringLiteral("7"));
    put(rowOfPort(kTrunkB), 2, QStringLiteral("300"));   // 299 is no byte
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(recordCount(QStringLiteral("421")), 1);
    EXPECT_EQ(field(421, kTrunkA, 2), QVariant()) << "the earlier row was not written either";
    EXPECT_FALSE(messages().isEmpty());
}

// MMC 419 keeps its flash mode (column 5) from V2.64 on.
TEST_F(TrunkSheetTest, TheFlashModeColumnComesWithV264)
{
    useTrunkFile({.version = 263});
    for (const int version : {263, 264}) {
        if (version == 264) {
            execute(QStringLiteral("UPDATE file_info SET db_version = 264"));
            reopenFile();
        }
        execute(QStringLiteral("DELETE FROM 419"));
        putRecord(QStringLiteral("419"), {{0, kTrunkA}, {1, 4}, {2, 255}, {3, 0}, {4, 2}});
        ASSERT_NE(open(419), nullptr);
        const int row = rowOfPort(kTrunkA);
        EXPECT_EQ(rowTexts(row, 2, 4), (QStringList{QStringLiteral("5"), QStringLiteral("DEFAULT"), QStringLiteral("0")}));
        if (version == 263) {
            EXPECT_EQ(grid().cols(), 5) << "no flash mode column";
        } else {
            ASSERT_EQ(grid().cols(), 6);
            EXPECT_EQ(cell(row, 5), QStringLiteral("LONG"));
            put(row, 5, QStringLiteral("SHORT"));
        }
        ASSERT_TRUE(save());
        EXPECT_EQ(field(419, kTrunkA, 4), version == 263 ? 2 : 1) << version;
        EXPECT_EQ(field(419, kTrunkA, 2), 255) << "DEFAULT stores not set again";
        EXPECT_EQ(field(419, kTrunkB, 4), version == 263 ? QVariant() : QVariant(0)) << version;
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
