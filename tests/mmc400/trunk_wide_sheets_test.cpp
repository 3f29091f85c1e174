// MMC 425, 4251 and 430: the wide trunk settings sheets (a row per pair of trunks for 425 and
// 4251), two 4-bit codes in one byte, the fields of later versions, the columns system option
// 34 hides.
#include "core/globals.h"
#include "core/lang.h"
#include "trunk_fixture.h"

namespace q40::test {
namespace {

// A stored byte of two codes shows the texts of both and an unchanged save keeps it.
struct NibbleCase {
    int mmc;
    int field;
    int stored;
    int lowCol;
    QString low;
    QString high;
};
void PrintTo(const NibbleCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class TwoCodesInAByte : public TrunkSheetTest, public ::testing::WithParamInterface<NibbleCase> {};

TEST_P(TwoCodesInAByte, ShowAndKeepBothCodes)
{
    const NibbleCase c = GetParam();
    useTrunkFile();
    putRecord(QString::number(c.mmc), {{0, kTrunkA}, {c.field, c.stored}});
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kTrunkA);
    EXPECT_EQ(rowTexts(row, c.lowCol, c.lowCol + 1), (QStringList{c.low, c.high}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.mmc, kTrunkA, c.field).toInt(), c.stored);
    // Both cells emptied store 0.
    put(row, c.lowCol, QString());
    put(row, c.lowCol + 1, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.mmc, kTrunkA, c.field).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Mmc425And430, TwoCodesInAByte,
                         ::testing::Values(NibbleCase{425, 22, 0x12, 24, "16 KHZ", "RATE 2"},   // texts 42 and 51
                                           NibbleCase{430, 24, 0x23, 25, "50 HZ", "RATE 3"}));  // texts 53 and 62

// A code cell whose text is none of its column's refuses the save: the table stays as it was,
// the sheet stays changed, and the user is told which cell.
TEST_F(TrunkSheetTest, ACodeOfNoTextOfItsColumnRefusesTheSave)
{
    useTrunkFile();
    putRecord(QStringLiteral("425"), {{0, kTrunkA}, {22, 0x12}});
    ASSERT_NE(open(425), nullptr);
    put(rowOfPort(kTrunkA), 3, QStringLiteral("GROUND START"));
    put(rowOfPort(kTrunkA), 25, QStringLiteral("ENABLE"));   // a text of another column's list
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(recordCount(QStringLiteral("425")), 1);
    EXPECT_EQ(field(425, kTrunkA, 1), QVariant()) << "nothing written";
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().contains(QStringLiteral("Meter Rate"))) << shown.first().toStdString();
    EXPECT_TRUE(shown.first().contains(QStringLiteral("ENABLE"))) << shown.first().toStdString();
}

// A port without a record shows the column defaults; an unchanged save writes the fields its
// version has and leaves the later ones. Pair sheets write both ports of the row.
struct VersionCase {
    int mmc;
    int version;
    std::vector<int> written;
    std::vector<int> left;
};
void PrintTo(const VersionCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " at " << c.version; }

class FieldsOfLaterVersions : public TrunkSheetTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(FieldsOfLaterVersions, AreLeftAsTheyWere)
{
    const VersionCase c = GetParam();
    useTrunkFile({.version = c.version});
    ASSERT_NE(open(c.mmc), nullptr);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    const bool pairs = c.mmc != 430;
    for (const int port : pairs ? std::vector<int>{kTrunkA, kTrunkB} : std::vector<int>{kTrunkA}) {
        for (const int f : c.written)
            EXPECT_TRUE(field(c.mmc, port, f).isValid()) << "port " << port << " field " << f;
        for (const int f : c.left)
            EXPECT_FALSE(field(c.mmc, port, f).isValid()) << "port " << port << " field " << f;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gates, FieldsOfLaterVersions,
    ::testing::Values(VersionCase{425, 264, {1, 20, 21, 22, 23, 24, 25, 26}, {27, 28, 29, 30}},
                      VersionCase{425, 411, {24, 27, 28, 29, 30}, {}},
                      VersionCase{430, 265, {1, 5, 24, 27, 28, 29, 30}, {31, 32, 33}},
                      VersionCase{4251, 246, {1, 3, 19}, {20}},
                      VersionCase{4251, 247, {20}, {}}),
    [](const ::testing::TestParamInfo<VersionCase>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "V" + std::to_string(info.param.version);
    });

// The defaults a port without a record shows are what the save stores: codes, numbers and a
// count shown one higher.
TEST_F(TrunkSheetTest, Mmc425RowWithoutRecordSavesItsDefaults)
{
    useTrunkFile();
    ASSERT_NE(open(425), nullptr);
    const int row = rowOfPort(kTrunkA);
    EXPECT_EQ(rowTexts(row, 3, 7), (QStringList{"LOOP START", "SHARED", "TONE", "DIAL TONE", "10"}));
    EXPECT_EQ(cell(row, 23), QStringLiteral("1"));
    put(row, 31, QStringLiteral("DTMF"));
    put(row, 8, QString());
    ASSERT_TRUE(save());
    for (const int port : {kTrunkA, kTrunkB}) {
        EXPECT_EQ(field(425, port, 1).toInt(), 0);
        EXPECT_EQ(field(425, port, 2).toInt(), 0);
        EXPECT_EQ(field(425, port, 5).toInt(), 10);
        EXPECT_EQ(field(425, port, 6).toInt(), 0) << "an emptied number";
        EXPECT_EQ(field(425, port, 21).toInt(), 0) << "the count shown as 1";
        EXPECT_EQ(field(425, port, 28).toInt(), 2) << "text 82";
    }
}

// From V2.60 the columns of system option 34 are hidden while it is off, and still saved.
TEST_F(TrunkSheetTest, ColumnsOfOption34AreHiddenWhileItIsOff)
{
    struct Case {
        int mmc;
        std::vector<int> hidden;
        int field;
    };
    const Case cases[] = {{425, {27, 28, 29}, 24}, {430, {29, 30, 31}, 27}, {4251, {22}, 20}};
    useTrunkFile();
    const bool option34 = gOptOn34;
    for (const Case& c : cases) {
        for (const bool on : {false, true}) {
            gOptOn34 = on;
            ASSERT_NE(open(c.mmc), nullptr);
            for (const int col : c.hidden)
                EXPECT_EQ(grid().colWidth(col) == 0, !on) << c.mmc << " column " << col;
            if (!on) {
                sheet()->setSheetChanged(true);
                ASSERT_TRUE(save());
                EXPECT_TRUE(field(c.mmc, kTrunkA, c.field).isValid()) << c.mmc << ": the hidden field is saved";
            }
            closeSheet();
        }
    }
    gOptOn34 = option34;
}

// A pair is two neighbours of the port list, not two neighbouring numbers: with port 49 no
// trunk, 48 pairs with 50, and the save writes 50's record, never 49's.
TEST_F(TrunkSheetTest, PairSavesWriteTheRealSecondPort)
{
    useTrunkFile();
    addStation(kTrunkB, 1, QStringLiteral("201"));
    for (const int mmc : {425, 4251}) {
        ASSERT_NE(open(mmc), nullptr);
        const int row = rowOfPort(kTrunkA);
        ASSERT_GE(row, 0);
        EXPECT_EQ(cell(row, 2), QStringLiteral("703"));
        put(row, 3, QString::fromLatin1(mmc == 425 ? "E AND M" : "ON"));
        ASSERT_TRUE(save());
        EXPECT_EQ(field(mmc, 50, 1).toInt(), mmc == 425 ? 2 : 1) << mmc;
        EXPECT_EQ(recordCount(QString::number(mmc), QStringLiteral("port_no = ?"), {kTrunkB}), 0) << mmc;
        closeSheet();
    }
}

// Edits as the user makes them, through the editing rules: a text chosen from a column's list,
// a number typed; saved, and shown again after Reload.
struct EditCase {
    int mmc;
    int col;
    QString entered;
    bool typed;
    int field;
    int stored;
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " column " << c.col; }

class EditsThroughTheRules : public TrunkSheetTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditsThroughTheRules, AreSavedAndShownAgain)
{
    const EditCase c = GetParam();
    useTrunkFile();
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kTrunkA);
    ASSERT_TRUE(c.typed ? type(row, c.col, c.entered) : choose(row, c.col, c.entered));
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.mmc, kTrunkA, c.field).toInt(), c.stored);
    reload();
    EXPECT_EQ(cell(rowOfPort(kTrunkA), c.col), c.entered);
}

INSTANTIATE_TEST_SUITE_P(Mmc425To4251, EditsThroughTheRules,
                         ::testing::Values(EditCase{425, 25, "RATE 3", false, 22, 0x20},
                                           EditCase{425, 7, "42", true, 5, 42},
                                           EditCase{425, 23, "3", true, 21, 2},
                                           EditCase{430, 33, "FSK", false, 31, 1},
                                           EditCase{430, 6, "12", true, 5, 12},
                                           EditCase{4251, 5, "G.729", false, 3, 2},
                                           EditCase{4251, 21, "77", true, 19, 77}),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return "Case" + std::to_string(info.index); });

} // namespace
} // namespace q40::test
