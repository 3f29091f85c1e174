// MMC 433 (the access matrix of ports 300-499), 437 (a text per line port) and 438 (gains).
#include "trunk_fixture.h"
#include "sheet/sheet_window.h"

namespace q40::test {
namespace {

const QString kDeny = QStringLiteral("DENY");
const QString kAllow = QStringLiteral("ALLOW");
constexpr int kAllPortsEntry = 200;   // after the entries 301 to 500

// A stored record (or none) on the chosen entry: what rows show, one row set to DENY, the bytes
// saved for the entry (every port's record for the all-ports entry).
struct MatrixCase {
    std::map<int, QVariant> record;    // fields of port 300's record; empty: no record
    int entry;
    std::map<int, QString> shown;      // data row -> text
    int deniedRow;
    int savedField;
    int savedValue;                    // every other field saves 255
};
void PrintTo(const MatrixCase& c, std::ostream* os) { *os << "entry " << c.entry << " row " << c.deniedRow; }

class AccessMatrix : public TrunkSheetTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(AccessMatrix, ShowsAndPacksTheFlags)
{
    const MatrixCase c = GetParam();
    useFile();
    if (!c.record.empty()) {
        std::map<int, QVariant> record{{0, 300}};
        for (int f = 1; f <= 25; ++f)
            record[f] = 0;
        for (const auto& [f, v] : c.record)
            record[f] = v;
        putRecord(QStringLiteral("433"), record);
    }
    ASSERT_NE(open(433), nullptr);
    selectGroup(c.entry);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 200);
    EXPECT_EQ(cell(1, 0), QStringLiteral("301"));
    for (const auto& [row, text] : c.shown)
        EXPECT_EQ(cell(row, 1), text) << "row " << row;
    for (int row = 1; row <= 200; ++row)
        put(row, 1, kAllow);
    put(c.deniedRow, 1, kDeny);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    const int port = c.entry == kAllPortsEntry ? 499 : 300 + c.entry;
    EXPECT_EQ(recordCount(QStringLiteral("433")), c.entry == kAllPortsEntry ? 200 : 1);
    for (int f = 1; f <= 25; ++f)
        EXPECT_EQ(field(433, port, f).toInt(), f == c.savedField ? c.savedValue : 255) << "field " << f;
}

INSTANTIATE_TEST_SUITE_P(
    Mmc433, AccessMatrix,
    ::testing::Values(
        // No record: every row shows text 1; port 300's own row cleared gives 254.
        MatrixCase{{}, 0, {{1, kAllow}, {200, kAllow}}, 1, 1, 254},
        // Field 1 = 5 (ports 300, 302), field 2 Null (ports 308-315 set), field 25 = 0x80 (port 499 only).
        MatrixCase{{{1, 5}, {2, QVariant()}, {25, 0x80}},
                   0,
                   {{1, kAllow}, {2, kDeny}, {3, kAllow}, {4, kDeny}, {8, kDeny}, {9, kAllow}, {16, kAllow}, {17, kDeny}, {193, kDeny}, {199, kDeny}, {200, kAllow}},
                   10,
                   2,
                   253},
        // The all-ports entry shows every flag set whatever port 300 holds, and saves every port.
        MatrixCase{{{1, 0}}, kAllPortsEntry, {{1, kAllow}, {2, kAllow}}, 10, 2, 253}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return "Case" + std::to_string(info.index); });

// A flag text of neither code refuses the save: nothing is written, the sheet stays changed.
TEST_F(TrunkSheetTest, Mmc433RefusesAnUnknownFlag)
{
    useFile();
    putRecord(QStringLiteral("433"), {{0, 300}, {1, 7}});
    ASSERT_NE(open(433), nullptr);
    selectGroup(kAllPortsEntry);
    put(9, 1, QStringLiteral("MAYBE"));
    sheet()->setSheetChanged(true);
    EXPECT_FALSE(save());
    EXPECT_EQ(recordCount(QStringLiteral("433")), 1);
    EXPECT_EQ(field(433, 300, 1).toInt(), 7);
    EXPECT_TRUE(sheet()->sheetChanged());
}

// MMC 437 and 438: what a port without a record shows, an entry, what it stores, Reload.
constexpr int kGainPort = 96;   // a port of the MISC card in slot 4
struct PortCase {
    int mmc;
    int col;
    QString shownWithoutRecord;
    QString entered;   // put into the cell as typed or chosen; empty: cleared
    int field;
    QVariant stored;
    QString shownAfter;
};
void PrintTo(const PortCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " col " << c.col; }

class PortTexts : public TrunkSheetTest, public ::testing::WithParamInterface<PortCase> {};

TEST_P(PortTexts, ShowStoreAndReload)
{
    const PortCase c = GetParam();
    useTrunkFile();
    placeCard(0, 4, 83);
    addTrunk(kGainPort, 13, QStringLiteral("721"));
    putRecord(QStringLiteral("411"), {{0, kE1A}, {1, 2}, {2, 20}});
    const int port = c.mmc == 437 ? kE1A : kGainPort;
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(port);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, c.col), c.shownWithoutRecord);
    put(row, c.col, c.entered);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.mmc, port, c.field).toString(), c.stored.toString());
    reload();
    EXPECT_EQ(cell(rowOfPort(port), c.col), c.shownAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Mmc437And438, PortTexts,
    ::testing::Values(PortCase{437, 2, "", "  Line A  ", 1, "Line A", "Line A"},
                      PortCase{437, 2, "", "   ", 1, "", ""},
                      PortCase{438, 2, "DEFAULT", "MANUAL", 1, 1, "MANUAL"},
                      PortCase{438, 2, "DEFAULT", "", 1, 255, "DEFAULT"},
                      PortCase{438, 3, "1", "12", 2, 12, "12"},
                      PortCase{438, 4, "1", "", 3, 0, "0"}),
    [](const ::testing::TestParamInfo<PortCase>& info) { return "Case" + std::to_string(info.index); });

// MMC 438: saving untouched rows stores text 0's code and 1 in both gains; a stored 255 shows 1.
TEST_F(TrunkSheetTest, Mmc438SavesItsDefaults)
{
    useTrunkFile();
    placeCard(0, 4, 83);
    addTrunk(kGainPort, 13, QStringLiteral("721"));
    putRecord(QStringLiteral("438"), {{0, kGainPort}, {1, 255}, {2, 255}, {3, QVariant()}});
    ASSERT_NE(open(438), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kGainPort), 2, 4), (QStringList{"DEFAULT", "1", "1"}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(438, kGainPort, 1).toInt(), 0);
    EXPECT_EQ(field(438, kGainPort, 2).toInt(), 1);
    EXPECT_EQ(field(438, kGainPort, 3).toInt(), 1);
}

} // namespace
} // namespace q40::test
