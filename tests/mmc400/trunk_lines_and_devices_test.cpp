// The line table (MMC 411) and the sheets that list its ports (414, 416), the sheets whose
// saves set the ports' device codes (423, 427), the port list (407) and the tenant record (420).
#include "trunk_fixture.h"
#include "core/lang.h"

namespace q40::test {
namespace {

// MMC 411: the sub-kind's list follows the line kind and the country.
struct LineCase {
    int country;
    int line;
    int subKind;
    QString shownLine;
    QString shownSubKind;
    QVariant savedSubKind;
};
void PrintTo(const LineCase& c, std::ostream* os) { *os << "country " << c.country << " line " << c.line; }

class TrunkLineKinds : public TrunkSheetTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(TrunkLineKinds, ShowTheSubKindOfTheirListAndSaveItBack)
{
    const LineCase c = GetParam();
    useTrunkFile({.country = c.country});
    putRecord(QStringLiteral("411"), {{0, kE1A}, {1, c.line}, {2, c.subKind}});
    ASSERT_NE(open(411), nullptr);
    const int row = rowOfPort(kE1A);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, 2), c.shownLine);
    EXPECT_EQ(cell(row, 3), c.shownSubKind);
    EXPECT_EQ(cell(rowOfPort(kE1B), 2), QStringLiteral("NONE")) << "a port without a record";
    ASSERT_TRUE(save());
    EXPECT_EQ(field(411, kE1A, 1), c.line);
    EXPECT_EQ(field(411, kE1A, 2), c.savedSubKind);
    EXPECT_EQ(field(411, kE1B, 1), 4);
    EXPECT_EQ(field(411, kE1B, 2), 255);
}

INSTANTIATE_TEST_SUITE_P(
    Mmc411, TrunkLineKinds,
    ::testing::Values(LineCase{2, 3, 1, "E1 PRI", "ARGENTINA", 1},   // text 21
                      LineCase{2, 0, 2, "T1", "SLC96", 2},           // text 12
                      LineCase{2, 4, 3, "NONE", "", 255},
                      LineCase{1, 3, 1, "E1 PRI", "ESF", 1},         // text 11
                      LineCase{1, 1, 2, "E1 CAS", "SLC96", 255}),    // text 12, not kept in country 1
    [](const ::testing::TestParamInfo<LineCase>& info) {
        return "Country" + std::to_string(info.param.country) + "Line" + std::to_string(info.param.line);
    });

// MMC 414 and 416 add the ports that table 411 gives their line kinds after their own rows,
// and follow a change of the line table at their next fill.
TEST_F(TrunkSheetTest, LineSheetsListThePortsOfTheirLineKinds)
{
    useTrunkFile({.country = 2});   // where E1 lines other than T1 take the second sub-kind list
    putRecord(QStringLiteral("411"), {{0, kE1A}, {1, 2}, {2, 0}});
    putRecord(QStringLiteral("411"), {{0, kE1B}, {1, 0}, {2, 0}});
    const auto ports = [this] {
        QList<int> listed;
        for (int r = grid().fixedRows(); r < grid().rows(); ++r)
            listed << cell(r, 0).toInt();
        return listed;
    };
    ASSERT_NE(open(414), nullptr);
    EXPECT_EQ(ports(), (QList<int>{48, 49, 50, 51, kE1A, kE1B})) << "each port once";
    closeSheet();
    ASSERT_NE(open(416), nullptr);
    EXPECT_EQ(ports(), (QList<int>{kE1A}));
    EXPECT_EQ(rowTexts(1, 2, 3), (QStringList{QStringLiteral("NONE"), QStringLiteral("0")}));
    closeSheet();

    ASSERT_NE(open(411), nullptr);
    ASSERT_TRUE(choose(rowOfPort(kE1B), 2, QStringLiteral("E1 PRI")));
    EXPECT_EQ(cell(rowOfPort(kE1B), 3), QStringLiteral("ITU")) << "the after-edit rule: the second list";
    ASSERT_TRUE(save());
    closeSheet();
    ASSERT_NE(open(416), nullptr);
    EXPECT_EQ(ports(), (QList<int>{kE1A, kE1B}));
    closeSheet();
    ASSERT_NE(open(414), nullptr);
    EXPECT_EQ(ports(), (QList<int>{48, 49, 50, 51, kE1A}));
}

// MMC 423 gives an E1 port the device code of its signalling, in 8061 and 724 alike; a port
// whose cell is emptied keeps its code. The port stays on the sheet under its new code.
TEST_F(TrunkSheetTest, SignallingSetsTheDeviceCodeInBothTables)
{
    useTrunkFile();
    ASSERT_NE(open(423), nullptr);
    ASSERT_EQ(grid().rows() - grid().fixedRows(), 2) << "the ports of the E1 card only";
    EXPECT_EQ(cell(rowOfPort(kE1A), 2), QStringLiteral("R2 MFC"));
    ASSERT_TRUE(choose(rowOfPort(kE1A), 2, QStringLiteral("PRI")));
    ASSERT_TRUE(choose(rowOfPort(kE1B), 2, QStringLiteral("TIE")));
    ASSERT_TRUE(save());
    for (const auto& [port, code, device] : std::vector<std::tuple<int, int, int>>{{kE1A, 1, 10}, {kE1B, 4, 7}}) {
        EXPECT_EQ(field(423, port, 1), code);
        EXPECT_EQ(deviceIn(QStringLiteral("8061"), port), device);
        EXPECT_EQ(deviceIn(QStringLiteral("724"), port), device);
    }
    reload();
    EXPECT_EQ(cell(rowOfPort(kE1A), 2), QStringLiteral("PRI"));
    put(rowOfPort(kE1B), 2, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(field(423, kE1B, 1), 255);
    EXPECT_EQ(deviceIn(QStringLiteral("724"), kE1B), 7) << "an emptied cell leaves the device code";
    EXPECT_EQ(deviceIn(QStringLiteral("8061"), kE1B), 7);
}

// MMC 427: the pair of a row is the two ports of the list, even with a gap between them; both
// get the record and the device code. Pairs the sheet does not show keep their records.
TEST_F(TrunkSheetTest, PairWiringWritesTheRealSecondPort)
{
    useTrunkFile();
    addTrunk(370, kLoopTrunk, QStringLiteral("770"));
    addTrunk(372, kLoopTrunk, QStringLiteral("772"));   // 371 is no trunk
    addTrunk(380, kLoopTrunk, QString(), QStringLiteral("880"));
    addTrunk(381, kLoopTrunk, QString(), QStringLiteral("881"));
    const int portBetween = deviceIn(QStringLiteral("724"), 371);
    putRecord(QStringLiteral("427"), {{0, 380}, {1, 0}});
    putRecord(QStringLiteral("427"), {{0, 381}, {1, 0}});
    ASSERT_NE(open(427), nullptr);
    const int row = rowOfPort(370);
    ASSERT_GE(row, 0);
    EXPECT_EQ(rowTexts(row, 1, 3), (QStringList{QStringLiteral("770"), QStringLiteral("772"), QStringLiteral("4-WIRE")}));
    EXPECT_EQ(rowOfPort(380), -1) << "numbered in tenant 2 only";
    ASSERT_TRUE(choose(row, 3, QStringLiteral("2-WIRE")));
    ASSERT_TRUE(save());
    for (const int port : {370, 372}) {
        EXPECT_EQ(field(427, port, 1), 0) << port;
        EXPECT_EQ(deviceIn(QStringLiteral("8061"), port), 32) << port;
        EXPECT_EQ(deviceIn(QStringLiteral("724"), port), 32) << port;
    }
    EXPECT_EQ(recordCount(QStringLiteral("427"), QStringLiteral("port_no = 371")), 0);
    EXPECT_EQ(deviceIn(QStringLiteral("724"), 371), portBetween);
    EXPECT_EQ(field(427, 48, 1), 1) << "an untouched pair: text 1, four-wire";
    EXPECT_EQ(deviceIn(QStringLiteral("724"), 49), 24);
    EXPECT_EQ(recordCount(QStringLiteral("427"), QStringLiteral("port_no = 380 or port_no = 381")), 2);
    EXPECT_EQ(deviceIn(QStringLiteral("724"), 380), kLoopTrunk);
    reload();
    EXPECT_EQ(cell(rowOfPort(370), 3), QStringLiteral("2-WIRE")) << "the pair keeps its rows under its new kind";
}

// A port missing from the card layout fails the save: the user is told which, and no table
// changes, another port's device code included.
TEST_F(TrunkSheetTest, APortMissingFromTheCardLayoutFailsTheSave)
{
    useTrunkFile();
    execute(QStringLiteral("DELETE FROM 8061 WHERE port_no = ?"), {51});
    ASSERT_NE(open(427), nullptr);
    ASSERT_TRUE(choose(rowOfPort(48), 3, QStringLiteral("2-WIRE")));
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(recordCount(QStringLiteral("427")), 0);
    for (const int port : {48, 49, 50})
        EXPECT_EQ(deviceIn(QStringLiteral("724"), port), kLoopTrunk) << port;
    const QStringList shown = messages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.first().startsWith(LoadTitleString(30400).arg(51).arg(QStringLiteral("8061")))) << shown.first().toStdString();
}

// MMC 407: a listed port shows the text the save keeps; NOT LISTED takes it off; records of
// ports the sheet does not show stay.
TEST_F(TrunkSheetTest, PortListKeepsWhatItShowsAndWhatItDoesNot)
{
    useTrunkFile();
    for (const int port : {48, 49, 200, 50})
        putRecord(QStringLiteral("407"), {{0, port}});
    ASSERT_NE(open(407), nullptr);
    ASSERT_EQ(grid().rows() - grid().fixedRows(), 3) << "port 200 has no number";
    EXPECT_EQ(cell(rowOfPort(49), 2), QStringLiteral("LISTED"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("407")), 4) << "an unchanged save keeps the list";
    ASSERT_TRUE(choose(rowOfPort(49), 2, QStringLiteral("NOT LISTED")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("407")), 3);
    EXPECT_EQ(recordCount(QStringLiteral("407"), QStringLiteral("port_no = 200")), 1);
    reload();
    EXPECT_EQ(rowOfPort(49), -1);
}

// MMC 420: the tenant's record down column 1; an emptied station is stored as -1.
TEST_F(TrunkSheetTest, TenantRecordRoundTrip)
{
    useTrunkFile();
    addStation(272, 69, QStringLiteral("201"));
    ASSERT_NE(open(420), nullptr);
    for (int row = 1; row <= 8; ++row)
        EXPECT_EQ(cell(row, 1), QString()) << row;
    ASSERT_TRUE(choose(1, 1, QStringLiteral("201")));
    ASSERT_TRUE(type(2, 1, QStringLiteral("Front")));
    ASSERT_TRUE(choose(3, 1, QStringLiteral("REPEAT")));
    ASSERT_TRUE(type(4, 1, QStringLiteral("10")));
    ASSERT_TRUE(save());
    const QString tenant0 = QStringLiteral("tenant_no = 0");
    EXPECT_EQ(stored(QStringLiteral("420"), 0, tenant0), 272);
    EXPECT_EQ(stored(QStringLiteral("420"), 2, tenant0), QStringLiteral("Front"));
    EXPECT_EQ(stored(QStringLiteral("420"), 3, tenant0), 0);
    EXPECT_EQ(stored(QStringLiteral("420"), 4, tenant0), 10);
    EXPECT_EQ(stored(QStringLiteral("420"), 6, tenant0), 255);
    EXPECT_EQ(stored(QStringLiteral("420"), 7, tenant0), 255);
    EXPECT_EQ(stored(QStringLiteral("420"), 8, tenant0), QString());
    put(1, 1, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("420"), 0, tenant0), -1);
    reopenFile();
    ASSERT_NE(open(420), nullptr);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(rowTexts(2, 1, 1), QStringList{QStringLiteral("Front")});
    EXPECT_EQ(cell(4, 1), QStringLiteral("10"));
    EXPECT_EQ(grid().cellAlignmentAt(5, 0), 1) << "the titles are left-aligned";
    selectTenant(1);
    EXPECT_EQ(cell(2, 1), QString()) << "tenant 2 has no record";
}

} // namespace
} // namespace q40::test
