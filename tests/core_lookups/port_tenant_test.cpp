/*
 * Checks the lookups that go from ports to tenants, slots, partner stations and channels. Each
 * test inserts its records into the configuration tables and then calls the function, which reads
 * them from there. The tenant map is shared state: GetPortTenant fills gPortTenant, and
 * IsPortOfTenant needs that done for ports inside the map. The pairing functions turn a station
 * number into a port through the number plan, find the partner in table 217, and turn that port
 * back into a number of the same tenant.
 */
#include "lookup_fixture.h"
#include "core/value_errors.h"
#include "mmc/200/group_200.h"
#include "mmc/845/wireless_codecs.h"
#include "platform/grid/grid_model.h"

namespace q40::test {
namespace {

class PortTenants : public LookupFixture {
protected:
    // The position counts within the slot, so the port is the slot's first port plus the position:
    // cabinet 0, slot 1, position 2 is 24 + 2 = 26.
    void assign(int cabinet, int slot, int position, const QVariant& tenant)
    {
        config().execute(QStringLiteral("INSERT INTO 803 (cabinet_no, slot_no, port_no, tenant_no) VALUES (?, ?, ?, ?)"),
                         {cabinet, slot, position, tenant});
    }
};

TEST_F(PortTenants, MapFollowsTable803OverTheSlotRanges)
{
    // Cabinet 0 slot 1 starts at 24, cabinet 1 slot 0 at 136 (port_info).
    assign(0, 1, 2, 1);
    assign(1, 0, 0, 1);
    // A stored 255 ends up as 0 in the map, the same as a port without a record.
    assign(1, 0, 1, 255);  // not set
    // At 24 ports a slot, slot 5 would begin at 5 * 24 = 120, which is why port 120 is checked
    // below.
    assign(0, 5, 0, 1);    // slot 5 is outside the map's slots
    GetPortTenant();
    // The map is indexed by the port number itself, from 0 to gPortMax, hence the one extra entry.
    ASSERT_EQ(gPortTenant.size(), gPortMax + 1);
    EXPECT_EQ(gPortTenant.at(26), 1);
    EXPECT_EQ(gPortTenant.at(136), 1);
    EXPECT_EQ(gPortTenant.at(137), 0);
    EXPECT_EQ(gPortTenant.at(120), 0);
    EXPECT_EQ(gPortTenant.at(10), 0);
}

TEST_F(PortTenants, PortsAboveTheMapBelongToEveryTenant)
{
    // With no records added to 803, port 10 falls to tenant 0 and is refused to tenant 1, while
    // port 500 lies above the map and passes for both.
    GetPortTenant();
    EXPECT_TRUE(IsPortOfTenant(500, 0));
    EXPECT_TRUE(IsPortOfTenant(500, 1));
    EXPECT_TRUE(IsPortOfTenant(10, 0));
    EXPECT_FALSE(IsPortOfTenant(10, 1));
}

TEST_F(PortTenants, AnEmptyMapIsAnErrorNotARead)
{
    // The map is global and may still be filled from an earlier call, so it is emptied explicitly.
    gPortTenant.clear();
    EXPECT_THROW(IsPortOfTenant(10, 0), IndexError);
    // A port above gPortMax is answered without a map entry, so the empty map does not matter.
    EXPECT_TRUE(IsPortOfTenant(gPortMax + 1, 1));
    GetPortTenant();
    // A negative port gets no such leave: it throws even when the map is filled.
    EXPECT_THROW(IsPortOfTenant(-1, 0), IndexError);
    EXPECT_THROW(gPortTenant.set(gPortMax + 1, 1), IndexError);
}

TEST_F(PortTenants, AMissingTable803LeavesTheMapAsFarAsItWasFilled)
{
    config().execute(QStringLiteral("DROP TABLE 803"));
    // The missing table raises nothing here: the map still gets its full size, with port 0 at
    // tenant 0.
    GetPortTenant();
    EXPECT_EQ(gPortTenant.size(), gPortMax + 1);
    EXPECT_EQ(gPortTenant.at(0), 0);
}

TEST_F(PortTenants, FirstPortOfSlot)
{
    EXPECT_EQ(GetFirstPortOfSlot(0, 0), 0);
    // Slots of cabinet 0 are 24 ports apart, so slot 3 starts at 3 * 24 = 72. Cabinet 1 starts at
    // 136, which puts its slot 4 at 136 + 4 * 24 = 232.
    EXPECT_EQ(GetFirstPortOfSlot(0, 3), 72);
    EXPECT_EQ(GetFirstPortOfSlot(1, 0), 136);
    EXPECT_EQ(GetFirstPortOfSlot(1, 4), 232);  // the small fifth slot of cabinet 2
    EXPECT_EQ(GetFirstPortOfSlot(1, 5), -1);   // no range in cabinet 2, slot 5
    // An unknown cabinet also gives -1. Zero could not mean "none", since it is the first port of
    // cabinet 0, slot 0.
    EXPECT_EQ(GetFirstPortOfSlot(7, 0), -1);
}

// Stations 1 and 2 are a pair, station 3 has no record in 217, and station 4 has a record that
// names no partner.
class PairedStations : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        addPlanRow(1, 0, QStringLiteral("2001"), QStringLiteral("3001"));
        addPlanRow(2, 0, QStringLiteral("2002"), QStringLiteral("3002"));
        addPlanRow(3, 0, QStringLiteral("2003"), QStringLiteral("3003"));
        addPlanRow(4, 0, QStringLiteral("2004"), QStringLiteral("3004"));
        pair(1, 2);
        pair(4, -1);  // stored without a partner
    }
    // A pair is stored once, in one direction, so finding the partner of port 2 means matching
    // pair_port as well as port_no.
    void pair(int port, int partner)
    {
        config().execute(QStringLiteral("INSERT INTO 217 (port_no, pair_port) VALUES (?, ?)"), {port, partner});
    }
};

TEST_F(PairedStations, PartnerFromEitherSide)
{
    EXPECT_EQ(GetPairPort(QStringLiteral("2001"), 0), QStringLiteral("2002"));
    EXPECT_EQ(GetPairPort(QStringLiteral("2002"), 0), QStringLiteral("2001"));
    // The answer comes from the asking tenant's own numbers: 3002 gives 3001, not 2001.
    EXPECT_EQ(GetPairPort(QStringLiteral("3002"), 1), QStringLiteral("3001"));
    EXPECT_EQ(GetPairPort(QStringLiteral("2003"), 0), QString());
    EXPECT_EQ(GetPairPort(QStringLiteral("2004"), 0), QString());
}

TEST_F(PairedStations, AnUnknownNumberIsNotPaired)
{
    // -1 is also what table 217 stores for "no partner": it must not match it.
    EXPECT_EQ(GetPortOfNumber(QStringLiteral("9999"), 0), -1);
    // If -1 were looked up as a port, the record (4, -1) would match from the partner side and the
    // answer would be 2004.
    EXPECT_EQ(GetPairPort(QStringLiteral("9999"), 0), QString());
}

// The grid of a sheet as the pair copy reads it.
struct FakeGrid {
    int fixed = 1;
    std::vector<std::vector<QString>> cells;
    int rows() const { return static_cast<int>(cells.size()); }
    int cols() const { return cells.empty() ? 0 : static_cast<int>(cells[0].size()); }
    int fixedRows() const { return fixed; }
    // The at() calls throw on a bad index, so a copy that leaves the grid fails the test instead
    // of touching other memory.
    QString textMatrix(int r, int c) const { return cells.at(r).at(c); }
    void setTextMatrix(int r, int c, const QString& t) { cells.at(r).at(c) = t; }
};

TEST_F(PairedStations, SheetCopyGoesToThePartnerRowOnly)
{
    // An MMC 100 sheet: port, station, then two option columns; column 3 is copied.
    FakeGrid grid;
    grid.cells = {
        {"port", "stn", "a", "b"},
        {"1", "2001", "X", "Y"},
        {"2", "2002", "-", "-"},
        {"3", "2003", "-", "-"},
    };
    // The arguments after the grid are the row, the column of the station number, the tenant, and
    // the first and last column to copy. Row 1 holds 2001, whose partner 2002 is found in row 2.
    CheckPairPortInSheet(&grid, 1, 1, 0, 3, 3);
    EXPECT_EQ(grid.cells[2][2], QStringLiteral("-"));
    EXPECT_EQ(grid.cells[2][3], QStringLiteral("Y"));
    EXPECT_EQ(grid.cells[3][3], QStringLiteral("-"));

    CheckPairPortInSheet(&grid, 1, 1, 0, 2, 3);
    EXPECT_EQ(grid.cells[2][2], QStringLiteral("X"));
    EXPECT_EQ(grid.cells[3][2], QStringLiteral("-"));
}

TEST_F(PairedStations, SheetCopyOnTheSheetGrid)
{
    // An MMC 102 sheet: the editable columns 2 to 3 go to the partner's row.
    GridModel grid;
    grid.setRows(4);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    const char* rows[][4] = {{"1", "2001", "A", "B"}, {"2", "2002", "", ""}, {"3", "2003", "", ""}};
    // Data row r goes to grid row r + 1, below the fixed heading row.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(r + 1, c, QString::fromLatin1(rows[r][c]));
    }
    // The range comes from the grid itself: fixedCols() is 2 and cols() - 1 is 3.
    CheckPairPortInSheet(&grid, 1, 1, 0, grid.fixedCols(), grid.cols() - 1);
    EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("A"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("B"));
    // The number column is outside the range. Were it copied, the partner's row would lose its own
    // number.
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("2002"));
    EXPECT_EQ(grid.textMatrix(3, 2), QString());
}

TEST_F(PairedStations, SheetCopyNeedsASheetAndStaysInsideTheGrid)
{
    // The template argument is spelled out because nullptr gives the compiler no grid type to
    // deduce. The call must simply return.
    CheckPairPortInSheet<FakeGrid>(nullptr, 1, 1, 0, 2, 3);
    FakeGrid grid;
    grid.cells = {{"port", "stn"}, {"1", "2001"}, {"2", "2002"}};
    CheckPairPortInSheet(&grid, 5, 1, 0, 0, 1);     // no such row
    // The range 1 to 9 shrinks to column 1. That is the number column, so the partner's 2002
    // becomes 2001, which shows that the copy really ran.
    CheckPairPortInSheet(&grid, 1, 1, 0, 1, 9);     // columns beyond the grid are cut
    EXPECT_EQ(grid.cells[2][1], QStringLiteral("2001"));
}

class PortInUse : public LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        addPlanRow(1, 0, QStringLiteral("2001"), QStringLiteral("3001"));
        addPlanRow(2, 0, QStringLiteral("2002"), QStringLiteral("3002"));
    }
    QVariant value(const QString& sql, const QVariantList& params, int field)
    {
        auto rs = config().openRecordset(sql, params);
        // The marker lets a test tell a missing record from an empty field.
        return rs->eof() ? QVariant(QStringLiteral("<none>")) : rs->field(field);
    }
};

TEST_F(PortInUse, SecondStationTakesTheFirstStationsSettings)
{
    config().execute(QStringLiteral("INSERT INTO 100 (port_no, station_type, ring_option) VALUES (1, 4, 12)"));
    config().execute(QStringLiteral("INSERT INTO 100 (port_no, station_type, ring_option) VALUES (2, 0, 10)"));
    config().execute(QStringLiteral("INSERT INTO 301 (port_no, value1, value6) VALUES (1, 3, 5)"));
    config().execute(QStringLiteral("INSERT INTO 301 (port_no, value1, value6) VALUES (2, 0, 0)"));
    config().execute(QStringLiteral("INSERT INTO 310 (port_no, value) VALUES (1, 7)"));  // station 2 has none
    config().execute(QStringLiteral("INSERT INTO 741 (port_no, tenant_no, option) VALUES (1, 0, 3)"));
    config().execute(QStringLiteral("INSERT INTO 741 (port_no, tenant_no, option) VALUES (2, 1, 8)"));
    config().execute(QStringLiteral("INSERT INTO 741 (port_no, tenant_no, option) VALUES (2, 0, 9)"));

    // Station 2001 is the source and 2002 the target. The records above differ in each table, so
    // an untouched field can be told from a copied one.
    CheckPortInUse(QStringLiteral("2001"), QStringLiteral("2002"), 0);

    const QString t100 = QStringLiteral("SELECT * FROM 100 WHERE port_no = ?");
    EXPECT_EQ(value(t100, {2}, 1).toInt(), 0);   // table 100: field 2 only
    EXPECT_EQ(value(t100, {2}, 2).toInt(), 12);
    EXPECT_EQ(value(t100, {1}, 2).toInt(), 12);  // the first station is not changed
    const QString t301 = QStringLiteral("SELECT * FROM 301 WHERE port_no = ?");
    EXPECT_EQ(value(t301, {2}, 1).toInt(), 3);
    EXPECT_EQ(value(t301, {2}, 6).toInt(), 5);
    // The target had no record in 310, and the copy does not create one.
    EXPECT_EQ(value(QStringLiteral("SELECT * FROM 310 WHERE port_no = ?"), {2}, 1).toString(), QStringLiteral("<none>"));
    // 741 keeps a record per tenant: the tenant's own records are matched, the other's is kept.
    const QString t741 = QStringLiteral("SELECT * FROM 741 WHERE port_no = ? and tenant_no = ?");
    // Tenant 0's record goes from 9 to 3. Tenant 1's record was inserted first, so a match by port
    // alone could have hit its 8 instead.
    EXPECT_EQ(value(t741, {2, 0}, 2).toInt(), 3);
    EXPECT_EQ(value(t741, {2, 1}, 2).toInt(), 8);
}

TEST_F(PortInUse, UnknownStationsChangeNothing)
{
    config().execute(QStringLiteral("INSERT INTO 100 (port_no, station_type, ring_option) VALUES (1, 4, 12)"));
    config().execute(QStringLiteral("INSERT INTO 100 (port_no, station_type, ring_option) VALUES (2, 0, 10)"));
    CheckPortInUse(QStringLiteral("2001"), QStringLiteral("9999"), 0);
    CheckPortInUse(QStringLiteral("9999"), QStringLiteral("2002"), 0);
    // Had the second call or the first copied anything to port 2, its 10 would have changed.
    EXPECT_EQ(value(QStringLiteral("SELECT * FROM 100 WHERE port_no = ?"), {2}, 2).toInt(), 10);
}

class Mmc845Channels : public LookupFixture {
protected:
    // The old record is deleted first, so the table holds one mask at a time. The first argument
    // is the upper byte, bits 15 to 8, and the second the lower byte, bits 7 to 0.
    void mask(const QVariant& high, const QVariant& low)
    {
        config().execute(QStringLiteral("DELETE * FROM 845"));
        config().execute(QStringLiteral("INSERT INTO 845 (item, wbs_no, data46, data47) VALUES (0, 0, ?, ?)"), {high, low});
    }
};

TEST_F(Mmc845Channels, PositionAmongTheChannelsInUse)
{
    EXPECT_EQ(CheckMmc845(3), 0);  // no record
    mask(0x50, 0x00);              // bits 14 and 12: channels 1 and 3
    EXPECT_EQ(CheckMmc845(1), 1);
    // Channel n is bit 15 - n, and the result is its rank among the set channels, counted from 1:
    // with 1 and 3 set, channel 3 is second. Zero means not in use.
    EXPECT_EQ(CheckMmc845(3), 2);
    EXPECT_EQ(CheckMmc845(2), 0);
    EXPECT_EQ(CheckMmc845(0), 0);   // not a channel, even where the list is unfilled
    EXPECT_EQ(CheckMmc845(16), 0);
    mask(0x00, 0x01);               // bit 0: channel 15
    EXPECT_EQ(CheckMmc845(15), 1);
    mask(QVariant(), 0x01);
    // The bit of channel 15 is set, yet a Null upper byte makes the whole record count as no mask.
    EXPECT_EQ(CheckMmc845(15), 0);
}

TEST_F(Mmc845Channels, MoreThanSixChannelsIsRefused)
{
    mask(0x7F, 0x00);  // channels 1 to 7
    // Even channel 1, the first in the list, throws: the count of seven is refused whichever
    // channel is asked for.
    EXPECT_THROW(CheckMmc845(1), IndexError);
    mask(0x7E, 0x00);  // channels 1 to 6
    EXPECT_EQ(CheckMmc845(6), 6);
}

} // namespace
} // namespace q40::test
