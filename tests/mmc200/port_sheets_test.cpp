// The per-port sheets MMC 204, 205, 207-209, 211, 212, 221-223 and 225: a port without a record,
// a cell edited and saved, the records of ports a sheet does not show.
#include "core/globals.h"
#include "mmc200_fixture.h"
#include "core/request_list.h"

namespace q40::test {
namespace {

struct PortCellCase {
    const char* name;
    int mmc;
    int col;
    const char* withoutRecord;   // what a port without a record shows in the column
    bool typed;                  // through the editing rules; otherwise written as code
    const char* text;
    int field;
    QVariant saved;
    const char* shownAgain;      // after a reload
};
void PrintTo(const PortCellCase& c, std::ostream* os) { *os << c.name; }

class PortCell : public Mmc200Fixture, public ::testing::WithParamInterface<PortCellCase> {};

TEST_P(PortCell, ShowsItsNotSetTextAndSavesTheEdit)
{
    const PortCellCase c = GetParam();
    useStations();
    emptyTable(c.mmc);
    ASSERT_NE(open(c.mmc), nullptr);
    const int row = rowOfPort(kPortB);
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, c.col), QString::fromLatin1(c.withoutRecord));

    if (c.typed)
        ASSERT_TRUE(type(row, c.col, QString::fromLatin1(c.text)));
    else
        put(row, c.col, QString::fromLatin1(c.text));
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfPort(c.mmc, c.field, kPortB), c.saved);
    EXPECT_EQ(recordCount(QString::number(c.mmc)), grid().rows() - grid().fixedRows()) << "one record per row";

    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPortB), c.col), QString::fromLatin1(c.shownAgain));
}

INSTANTIATE_TEST_SUITE_P(
    Mmc204To225, PortCell,
    ::testing::Values(PortCellCase{"RingOption", 204, 2, "NORMAL RING", false, "DISTINCT 2", 1, QVariant(2), "DISTINCT 2"},
                      PortCellCase{"RingOptionEmptied", 204, 2, "NORMAL RING", false, "", 1, QVariant(0), "NORMAL RING"},
                      PortCellCase{"OverflowStation", 205, 2, "", true, "203", 1, QVariant(12), "203"},
                      PortCellCase{"AnswerOption", 207, 2, "MANUAL", false, "AUTO", 1, QVariant(1), "AUTO"},
                      PortCellCase{"LockOption", 208, 2, "NOT LOCKED", false, "LOCK ALL", 2, QVariant(3), "LOCK ALL"},
                      PortCellCase{"BusyStation", 209, 2, "", true, "201", 1, QVariant(10), "201"},
                      PortCellCase{"BusyStationNoPortHas", 209, 2, "", false, "999", 1, QVariant(-1), ""},
                      PortCellCase{"BusyOption", 209, 3, "BUSY TONE", false, "CAMP ON", 2, QVariant(1), "CAMP ON"},
                      PortCellCase{"OptionNotInTheList", 209, 3, "BUSY TONE", false, "LOUD", 2, QVariant(255), "BUSY TONE"},
                      PortCellCase{"ThirdNightDestination", 211, 4, "", true, "203", 3, QVariant(12), "203"},
                      PortCellCase{"AlarmText", 212, 2, "", false, " Fire exit ", 7, QVariant("Fire exit"), "Fire exit"},
                      PortCellCase{"SixthAlarmStation", 212, 8, "", true, "201", 6, QVariant(10), "201"},
                      PortCellCase{"StationType", 221, 2, "NORMAL", false, "SECRETARY", 1, QVariant(5), "SECRETARY"},
                      PortCellCase{"AssociateOption", 223, 2, "RING OWN", false, "RING BOTH", 1, QVariant(2), "RING BOTH"},
                      PortCellCase{"RecallOption", 225, 2, "RECALL OWN", false, "OWN+OPERATOR", 1, QVariant(2), "OWN+OPERATOR"}),
    [](const ::testing::TestParamInfo<PortCellCase>& info) { return std::string(info.param.name); });

// MMC 208 shows and writes field 2 only: field 1 is the station's own lock state.
TEST_F(Mmc200Fixture, LockOptionsNeverTouchTheLockState)
{
    useStations();
    emptyTable(208);
    putRecord(QStringLiteral("208"), {{0, kPortA}, {1, 7}, {2, 1}});
    ASSERT_NE(open(208), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPortA), 2), "LOCK OUTGOING");
    put(rowOfPort(kPortA), 2, "LOCK INCOMING");
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfPort(208, 1, kPortA), QVariant(7));
    EXPECT_EQ(storedOfPort(208, 2, kPortA), QVariant(2));
    EXPECT_EQ(storedOfPort(208, 1, kPortB), QVariant(0)) << "a record the sheet adds starts unlocked";
}

// MMC 222 lists the ports of MMC 221 types 1 and 2 that have a number in the tenant; records of
// other ports stay in its table.
TEST_F(Mmc200Fixture, AssociatesListThePortsOfTypes1And2)
{
    useStations();
    emptyTable(221);
    emptyTable(222);
    putRecord(QStringLiteral("221"), {{0, kPortA}, {1, 1}});
    putRecord(QStringLiteral("221"), {{0, kPortB}, {1, 5}});
    putRecord(QStringLiteral("221"), {{0, kPortC}, {1, 2}});
    putRecord(QStringLiteral("222"), {{0, kPortA}, {1, kPortB}});
    putRecord(QStringLiteral("222"), {{0, kPortB}, {1, kPortA}});   // a port of type 5: not listed

    ASSERT_NE(open(222), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 2);
    EXPECT_EQ(rowTexts(1, 0, 2), (QStringList{"10", "201", "202"}));
    EXPECT_EQ(rowTexts(2, 0, 2), (QStringList{"12", "203", ""}));

    put(2, 2, "202");
    ASSERT_TRUE(save());
    EXPECT_EQ(storedOfPort(222, 1, kPortC), QVariant(kPortB));
    EXPECT_EQ(storedOfPort(222, 1, kPortB), QVariant(kPortA)) << "a port the sheet does not list";

    selectTenant(1);
    EXPECT_EQ(grid().rows(), grid().fixedRows() + 1) << "only port 10 has a number in tenant 2";
}

TEST_F(Mmc200Fixture, AssociatesWithoutPortsOfTypes1And2ShowNoRowAndSaveNothing)
{
    useStations();
    emptyTable(221);
    emptyTable(222);
    ASSERT_NE(open(222), nullptr);
    EXPECT_EQ(grid().rows(), grid().fixedRows());
}

// The rewritten sheets keep the records of every port they do not show: another tenant's
// numbering or a partial setting.
struct KeptRecordCase {
    const char* name;
    int mmc;
    int tenant;
    std::vector<int> selectedPorts;   // the partial setting; empty: every port
    std::vector<int> kept;            // ports whose records the save must keep as they were
};
void PrintTo(const KeptRecordCase& c, std::ostream* os) { *os << c.name; }

class RewriteKeepsRecords : public Mmc200Fixture, public ::testing::WithParamInterface<KeptRecordCase> {
protected:
    void TearDown() override
    {
        gSelectedPorts.clear();
        Mmc200Fixture::TearDown();
    }
};

TEST_P(RewriteKeepsRecords, OfPortsTheSheetDoesNotShow)
{
    const KeptRecordCase c = GetParam();
    useStations();
    emptyTable(c.mmc);
    // Every port has a record whose value a save would change: option code 3, or port 40,
    // which has no station.
    const QVariant value = c.mmc == 204 ? QVariant(3) : QVariant(40);
    for (const int port : {kPortA, kPortB, kPortC})
        putRecord(QString::number(c.mmc), {{0, port}, {1, value}});

    gSelectedPorts.clear();
    for (const int port : c.selectedPorts)
        gSelectedPorts.push_back(port);
    ASSERT_NE(open(c.mmc), nullptr);
    selectTenant(c.tenant);
    for (const int port : c.kept)
        ASSERT_LT(rowOfPort(port), 0) << "port " << port << " is on the sheet";
    const int shown = rowOfPort(kPortA);
    ASSERT_GE(shown, 0);
    put(shown, 2, "");
    ASSERT_TRUE(save());

    for (const int port : c.kept)
        EXPECT_EQ(storedOfPort(c.mmc, 1, port), value) << "port " << port;
    EXPECT_NE(storedOfPort(c.mmc, 1, kPortA), value) << "the port shown is saved";
    EXPECT_EQ(recordCount(QString::number(c.mmc), QStringLiteral("port_no = ?"), {kPortA}), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Mmc204205217, RewriteKeepsRecords,
    ::testing::Values(KeptRecordCase{"RingOptionsOfTenant2", 204, 1, {}, {kPortB}},
                      KeptRecordCase{"OverflowOfTenant2", 205, 1, {}, {kPortB}},
                      KeptRecordCase{"PairsOfTenant2", 217, 1, {}, {kPortB}},
                      KeptRecordCase{"RingOptionsOfAPartialSetting", 204, 0, {10}, {kPortB, kPortC}},
                      KeptRecordCase{"OverflowOfAPartialSetting", 205, 0, {10}, {kPortB, kPortC}},
                      KeptRecordCase{"PairsOfAPartialSetting", 217, 0, {10}, {kPortB, kPortC}}),
    [](const ::testing::TestParamInfo<KeptRecordCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace q40::test
