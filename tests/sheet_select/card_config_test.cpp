// The card map and the port device arrays of the card sheet, and the rows they add to 8061.
#include "core/globals.h"
#include "core/value_errors.h"
#include "select_fixture.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/card_config.h"
#include <QFile>

using namespace q40;
using namespace q40::test;

namespace {

// Fills tables 806 and 8061 with chosen rows, runs Init_CardConfig and checks what it leaves in
// the global card and port device arrays and in table 8061. The call reads the database open in
// gDbConfig, so a test writes its rows before calling it. The working arrays have saved copies
// beside them: an edit goes to the working array, and RestoreSavedCardConfig brings the saved
// values back. The arrays are globals shared by the tests, so a value left by an earlier build can
// show up in a later one unless the build overwrites it.
class CardConfigTest : public SelectFixture {
protected:
    int rowsOf8061() const
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061"));
        return rs->recordCount();
    }
    // Fields are set by position: port, device, cabinet, slot, and the place within the slot. An
    // empty optional is stored as Null, which the build treats differently from a stored 0.
    void add8061(int port, std::optional<int> device, int cabinet, int slot, int position)
    {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061"));
        rs->addNew();
        rs->setField(0, port);
        rs->setField(1, device ? QVariant(*device) : QVariant());
        rs->setField(2, cabinet);
        rs->setField(3, slot);
        rs->setField(4, position);
        rs->update();
    }
    // An UPDATE changes only a row that exists. For a slot without a row in 806 this does nothing,
    // and the option would then read as 0.
    void setSlotOption(int cabinet, int slot, int option)
    {
        gDbConfig->execute(QStringLiteral("UPDATE 806 SET slot_option = ? WHERE cabinet_no = ? and slot_no = ?"),
                           {option, cabinet, slot});
    }
};

TEST_F(CardConfigTest, AMissingSlotRowReadsAsEmptyByItsKind)
{
    // The slot number picks the empty value: slot 10 holds a module byte and reads kNoModuleByte,
    // while slot 5 holds a card and reads kNoCard.
    gDbConfig->execute(QStringLiteral("DELETE FROM 806 WHERE cabinet_no = 1 and (slot_no = 5 or slot_no = 10)"));
    setCard(0, 3, 49);
    Init_CardConfig();
    EXPECT_EQ(gCardMap.at(1, 10), kNoModuleByte);
    EXPECT_EQ(gCardMap.at(1, 5), kNoCard);
    EXPECT_EQ(gCardMapF6.at(1, 5), kNoCard);
    EXPECT_EQ(gCardMap.at(0, 3), 49);
    EXPECT_EQ(gCardMapSaved.at(0, 3), 49);
}

TEST_F(CardConfigTest, MissingPortsAreAddedOnceWithTheirPositionsInTheRange)
{
    // Slot 0 of cabinet 0 holds ports 0 to 23; 0 to 3 are there already.
    for (int p = 0; p < 4; ++p)
        add8061(p, 0, 0, 0, p);
    Init_CardConfig();
    const int afterFirst = rowsOf8061();
    // The total includes the four rows put in above, so a build that added ports 0 to 3 again
    // would go past 238.
    EXPECT_EQ(afterFirst, 238) << "every port of the physical cabinets has a row";

    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 WHERE port_no = 6"));
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(4).toInt(), 6);
    EXPECT_EQ(rs->field(1).toInt(), 255) << "the range's device";
    EXPECT_EQ(rs->field(2).toInt(), 0);
    EXPECT_EQ(rs->field(3).toInt(), 0);
    auto second = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 WHERE port_no = 30"));
    ASSERT_FALSE(second->eof());
    // Slot 1 starts at port 24, so port 30 has position 30 - 24 = 6, the same as port 6 in slot 0.
    EXPECT_EQ(second->field(4).toInt(), 6) << "positions count from the start of each range";
    EXPECT_EQ(second->field(3).toInt(), 1);

    // The card sheet opened a second time finds the rows the first build added.
    Init_CardConfig();
    EXPECT_EQ(rowsOf8061(), afterFirst);
}

TEST_F(CardConfigTest, ANullDeviceShowsTheRangeDeviceAndStaysNullInTheTable)
{
    add8061(5, std::nullopt, 0, 0, 5);
    add8061(7, 1, 0, 0, 7);
    Init_CardConfig();
    // The row of port 5 exists but has no device, so the array takes 255 from the range while the
    // row is left as it is. Port 7 has a device, and its 1 reaches both arrays.
    EXPECT_EQ(gPortDevice[5], 255);
    EXPECT_EQ(gPortDevice[7], 1);
    EXPECT_EQ(gPortDeviceSaved[7], 1);
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 WHERE port_no = 5"));
    EXPECT_TRUE(rs->field(1).isNull());
}

TEST_F(CardConfigTest, AModuleCardTakesItsPortDevicesFromItsModuleByte)
{
    setCard(0, 2, kModuleCard);
    setCard(0, 10, 0x21);   // group 0: bit 0 (single lines); group 1: bit 5 (no module)
    Init_CardConfig();
    // Each slot has 24 ports, so slot 2 of cabinet 0 starts at 2 x 24 = 48. The byte in slot 10
    // gives ports 48 to 51 single lines, 52 to 55 nothing and 56 to 63 trunks.
    const int start = 48;
    for (int p = start; p < start + 4; ++p)
        EXPECT_EQ(gPortDevice[p], kModuleSlt) << p;
    for (int p = start + 4; p < start + 8; ++p)
        EXPECT_EQ(gPortDevice[p], kNoDevice) << p;
    for (int p = start + 8; p < start + 16; ++p)
        EXPECT_EQ(gPortDevice[p], kModuleTrunk) << p;
    EXPECT_EQ(gPortDeviceSaved[start + 4], kNoDevice);
}

TEST_F(CardConfigTest, TheSlotOptionComesFromTheFileInHand)
{
    setSlotOption(0, 1, 7);
    Init_CardConfig();
    EXPECT_EQ(gCardMapF3.at(0, 1), 7);
    EXPECT_EQ(gCardMapF3.at(0, 2), 0);

    // Another file without that option: the option of the first must not be saved into it.
    const QString other = dir_.filePath(QStringLiteral("other.QVM"));
    ASSERT_TRUE(QFile::copy(programDbDir() + QStringLiteral("/init_Q40.mdb"), other));
    // QFile::copy also copies the permissions, so a read-only source would give a file that the
    // DELETE below could not change.
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    CloseAllSheets();
    EXPECT_EQ(gCardMapF3.at(0, 1), 0) << "closing the sheets forgets the arrays";
    gDbConfig = db::Database::open(other);
    // With the row gone there is no option to read, so the build itself has to write 0 over the 9
    // set below.
    gDbConfig->execute(QStringLiteral("DELETE FROM 806 WHERE cabinet_no = 0 and slot_no = 1"));
    gCardMapF3.at(0, 1) = 9;   // whatever an earlier sheet left there
    Init_CardConfig();
    EXPECT_EQ(gCardMapF3.at(0, 1), 0);
}

TEST_F(CardConfigTest, RestoringDropsTheEditsOfCardsAndDevices)
{
    Init_CardConfig();
    // Both values are read before the edits, since after them only the saved copies still hold
    // what the build found.
    const std::uint8_t card = gCardMap.at(0, 0);
    const std::uint8_t device = gPortDevice[3];
    gCardMap.at(0, 0) = 18;
    gPortDevice[3] = 71;
    RestoreSavedCardConfig();
    EXPECT_EQ(gCardMap.at(0, 0), card);
    EXPECT_EQ(gPortDevice[3], device);
}

TEST_F(CardConfigTest, APastedDeviceReachesOnlyThePortsTheArrayHolds)
{
    Init_CardConfig();
    SetPortDevice(3, 71);
    EXPECT_EQ(gPortDevice[3], 71);
    EXPECT_NE(gPortDeviceSaved[3], 71) << "the saved copy changes only with a save";
    // size() is the first index past the end and -1 the one before the start. SetPortDevice
    // ignores both, where the index operator throws IndexError.
    EXPECT_NO_THROW(SetPortDevice(gPortDevice.size(), 1));
    EXPECT_NO_THROW(SetPortDevice(-1, 1));
}

TEST_F(CardConfigTest, AccessesOutsideTheArraysAreRefused)
{
    Init_CardConfig();
    EXPECT_THROW(gCardMap.at(2, 0), IndexError);
    // The slot is checked on its own and not just the final offset: in a flat array, a slot too
    // large for cabinet 0 could land on an element of cabinet 1.
    EXPECT_THROW(gCardMap.at(0, 13), IndexError);
    EXPECT_THROW(gPortDevice[gPortDevice.size()], IndexError);
    EXPECT_THROW(gPortDevice[-1], IndexError);
}

} // namespace
