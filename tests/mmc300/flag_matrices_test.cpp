// MMC 304 and 314: the flags of a selector entry, eight rows to a byte, the first row in bit 0.
#include "common/sheet_harness.h"
#include "core/lang.h"

namespace q40::test {
namespace {

// The texts of codes 1 and 0.
QString allowed(int mmc) { return mmc == 304 ? QStringLiteral("Allow") : QStringLiteral("Open"); }
QString denied(int mmc) { return mmc == 304 ? QStringLiteral("Deny") : QStringLiteral("Barred"); }

class FlagMatrices : public SheetHarness {
protected:
    // Opens the MMC on entry 1 with every flag cell showing `text`.
    void openEntryOne(int mmc, const QString& text)
    {
        useFile();
        ASSERT_NE(open(mmc), nullptr);
        selectGroup(0);
        for (int row = grid().fixedRows(); row < grid().rows(); ++row) {
            for (int col = 1; col < grid().cols(); ++col)
                put(row, col, text);
        }
    }
    static QVariantList fieldsOf(int mmc, int key, int count)
    {
        QVariantList values;
        for (int f = 1; f <= count; ++f)
            values << stored(QString::number(mmc), f, QStringLiteral("port_no = ?"), {key});
        return values;
    }
};

// One row set alone: the byte field and the value it gets; every other flag byte is 0.
struct PackCase {
    int mmc;
    int row;
    int col;
    int field;
    int value;
};
void PrintTo(const PackCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " row " << c.row << " col " << c.col; }

class OneFlagSet : public FlagMatrices, public ::testing::WithParamInterface<PackCase> {};

TEST_P(OneFlagSet, PacksIntoItsBit)
{
    const PackCase c = GetParam();
    openEntryOne(c.mmc, denied(c.mmc));
    put(c.row, c.col, allowed(c.mmc));
    ASSERT_TRUE(save());

    const int fields = c.mmc == 304 ? 100 : 38;
    QVariantList expected;
    for (int f = 1; f <= fields; ++f)
        expected << (f == c.field ? c.value : 0);
    EXPECT_EQ(fieldsOf(c.mmc, 0, fields), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OneFlagSet,
    ::testing::Values(PackCase{304, 1, 1, 1, 1}, PackCase{304, 3, 1, 1, 4}, PackCase{304, 9, 1, 2, 1},
                      PackCase{304, 16, 1, 2, 128}, PackCase{304, 1, 2, 26, 1}, PackCase{304, 8, 2, 26, 128},
                      PackCase{304, 200, 2, 50, 128}, PackCase{314, 1, 1, 1, 1}, PackCase{314, 296, 1, 37, 128},
                      PackCase{314, 299, 1, 38, 4}, PackCase{314, 300, 1, 38, 8}),
    [](const ::testing::TestParamInfo<PackCase>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "Row" + std::to_string(info.param.row) + "Col"
               + std::to_string(info.param.col);
    });

// Stored bytes shown: 255 and Null read as eight flags set, other bytes bit by bit.
TEST_F(FlagMatrices, StoredBytesShowBitByBit)
{
    useFile();
    std::map<int, QVariant> record{{0, 4}};
    for (int f = 1; f <= 100; ++f)
        record[f] = 0;
    record[5] = 255;            // rows 33 to 40 of column 1
    record[7] = QVariant();     // rows 49 to 56 of column 1
    record[26] = 5;             // rows 1 and 3 of column 2
    putRecord(QStringLiteral("304"), record);
    ASSERT_NE(open(304), nullptr);
    selectGroup(4);   // entry 5
    EXPECT_EQ(cell(1, 0), QStringLiteral("301"));
    EXPECT_EQ(cell(200, 0), QStringLiteral("500"));
    const auto shown = [this](int row, int col) { return cell(row, col) == allowed(304); };
    for (int row = 32; row <= 41; ++row)
        EXPECT_EQ(shown(row, 1), row >= 33 && row <= 40) << "row " << row;
    for (int row = 49; row <= 56; ++row)
        EXPECT_TRUE(shown(row, 1)) << "row " << row;
    EXPECT_EQ((QList<bool>{shown(1, 2), shown(2, 2), shown(3, 2), shown(4, 2)}), (QList<bool>{true, false, true, false}));

    // An entry without a record shows every flag set.
    selectGroup(5);
    EXPECT_TRUE(shown(1, 1) && shown(200, 2) && shown(33, 1));
}

// The all-entries entry shows every flag set whatever the table holds, and a save writes the
// sheet to every entry.
TEST_F(FlagMatrices, AllEntriesWritesEveryEntry)
{
    for (const int mmc : {304, 314}) {
        SCOPED_TRACE(mmc);
        useFile();
        putRecord(QString::number(mmc), {{0, 7}, {1, 0}});
        ASSERT_NE(open(mmc), nullptr);
        const int all = sheet()->cboGroup().listCount() - 1;
        EXPECT_EQ(sheet()->cboGroup().list(all), LoadTitleString(8612));
        selectGroup(all);
        EXPECT_EQ(cell(1, 1), allowed(mmc));
        put(2, 1, denied(mmc));
        ASSERT_TRUE(save());
        EXPECT_EQ(recordCount(QString::number(mmc)), 300);
        EXPECT_EQ(recordCount(QString::number(mmc), QStringLiteral("port_no BETWEEN 0 AND 299")), 300);
        for (const int key : {0, 7, 299})
            EXPECT_EQ(stored(QString::number(mmc), 1, QStringLiteral("port_no = ?"), {key}), 253) << key;
        closeSheet();
    }
}

// A flag cell holding neither text refuses the save, names the cell and writes nothing; the
// sheet keeps its edits.
TEST_F(FlagMatrices, UnknownTextRefusesTheSave)
{
    useFile();
    putRecord(QStringLiteral("314"), {{0, 0}, {1, 7}});
    ASSERT_NE(open(314), nullptr);
    selectGroup(0);
    put(1, 1, denied(314));
    put(17, 1, QStringLiteral("Maybe"));
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(stored(QStringLiteral("314"), 1, QStringLiteral("port_no = 0")), 7);
    EXPECT_EQ(recordCount(QStringLiteral("314")), 1);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("\"17\"")) && messages().last().contains(QStringLiteral("Maybe")))
        << messages().last().toStdString();
}

} // namespace
} // namespace q40::test
