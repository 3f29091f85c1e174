// MMC 426: numbered entries of each pair of trunks, one entry number a page; target slots
// whose value follows their type.
#include "trunk_fixture.h"
#include <QDir>

namespace q40::test {
namespace {

constexpr int kPageZone = 6;     // type 6: a number, shown "P" n + 1
constexpr int kMemberGroup = 3;  // type 3: a group of table 603

class TrunkEntries : public TrunkSheetTest {
protected:
    // The record of a port's entry, field `f`.
    static QVariant entryField(int port, int entry, int f)
    {
        return stored(QStringLiteral("426"), f, QStringLiteral("port_no = ? AND entry_no = ?"), {port, entry});
    }
};

// A slot's value as its type says: a number "P" n + 1, a group of 603 as the station number of
// its port, which moved with V4.10.
struct TargetCase {
    int version;
    int type;
    int value;
    int groupPort;   // the port whose number the cell shows, -1 none
    QString shown;
    QString typeText;
};
void PrintTo(const TargetCase& c, std::ostream* os) { *os << "type " << c.type << " at " << c.version; }

class TargetValues : public TrunkEntries, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetValues, FollowTheirType)
{
    const TargetCase c = GetParam();
    useTrunkFile({.version = c.version});
    if (c.groupPort >= 0)
        addStation(c.groupPort, 207, c.shown);
    putRecord(QStringLiteral("426"), {{0, kTrunkA}, {1, 0}, {5, c.value}, {11, c.type}});
    ASSERT_NE(open(426), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kTrunkA), 7, 8), (QStringList{c.typeText, c.shown}));
}

INSTANTIATE_TEST_SUITE_P(Mmc426, TargetValues,
                         ::testing::Values(TargetCase{411, kPageZone, 4, -1, "P5", "PAGE ZONE"},
                                           TargetCase{411, kMemberGroup, 2, 474, "5474", "MEMBER GROUP"},
                                           TargetCase{409, kMemberGroup, 2, 794, "5794", "MEMBER GROUP"}),
                         [](const ::testing::TestParamInfo<TargetCase>& info) { return "Case" + std::to_string(info.index); });

// A pair without a record on the page shows the defaults; saving page "5" writes entry 4 into
// both ports of every row and touches no other entry.
TEST_F(TrunkEntries, SavingAPageWritesItsEntryIntoBothPorts)
{
    useTrunkFile({.country = 2});
    putRecord(QStringLiteral("426"), {{0, kTrunkA}, {1, 0}, {2, QStringLiteral("First")}});
    ASSERT_NE(open(426), nullptr);
    ASSERT_EQ(sheet()->cboGroup().listCount(), 8);
    selectGroup(4);
    const int row = rowOfPort(kTrunkA);
    EXPECT_EQ(rowTexts(row, 3, 8), (QStringList{"", "", "DELAYED", "ALL DAY", "", ""}));
    put(row, 7, QStringLiteral("PAGE ZONE"));
    put(row, 8, QStringLiteral("P12"));
    put(row, 9, QStringLiteral("STATION"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("426"), QStringLiteral("entry_no = 4")), 6) << "three pairs";
    EXPECT_EQ(recordCount(QStringLiteral("426")), 7);
    EXPECT_EQ(entryField(kTrunkA, 0, 2), QVariant(QStringLiteral("First")));
    for (const int port : {kTrunkA, kTrunkB}) {
        EXPECT_EQ(entryField(port, 4, 4).toInt(), 1) << "text 21";
        EXPECT_EQ(entryField(port, 4, 17).toInt(), 1) << "text 31";
        EXPECT_EQ(entryField(port, 4, 11).toInt(), kPageZone);
        EXPECT_EQ(entryField(port, 4, 5).toInt(), 11) << "P12";
        EXPECT_EQ(entryField(port, 4, 12).toInt(), 1) << "a type without a value";
        EXPECT_EQ(entryField(port, 4, 6).toInt(), -1);
        EXPECT_EQ(entryField(port, 4, 13).toInt(), 0) << "a free slot";
        EXPECT_EQ(entryField(port, 4, 7).toInt(), -1);
    }
}

// Country 1 offers the first two entries only.
TEST_F(TrunkEntries, CountryOneHasTwoPages)
{
    useTrunkFile({.country = 1});
    ASSERT_NE(open(426), nullptr);
    EXPECT_EQ(sheet()->cboGroup().listCount(), 2);
}

// A target typed as the user does: the rules check the number and write its kind to the left.
TEST_F(TrunkEntries, ATypedTargetTakesItsKind)
{
    useTrunkFile();
    addStation(10, 1, QStringLiteral("201"));
    ASSERT_NE(open(426), nullptr);
    const int row = rowOfPort(kTrunkA);
    ASSERT_TRUE(type(row, 3, QStringLiteral("Night")));
    ASSERT_TRUE(choose(row, 5, QStringLiteral("NO RING")));
    ASSERT_TRUE(type(row, 8, QStringLiteral("201")));
    EXPECT_EQ(cell(row, 7), QStringLiteral("STATION"));
    ASSERT_TRUE(choose(row, 9, QStringLiteral("TRUNK")));
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty())
        sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc426_sheet.png")));
    ASSERT_TRUE(save());
    reopenFile();
    ASSERT_NE(open(426), nullptr);
    EXPECT_EQ(rowTexts(rowOfPort(kTrunkA), 3, 10),
              (QStringList{"Night", "", "NO RING", "ALL DAY", "STATION", "201", "TRUNK", ""}));
    EXPECT_EQ(entryField(kTrunkB, 0, 5).toInt(), 10);
}

} // namespace
} // namespace q40::test
