// The IP station sheets on-line, against the simulated telephone system: MMC 840 and 841 show
// the system's values, and a saved change reaches the system's configuration.
#include "common/cell_editing.h"
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "platform/db/database.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/ui/frm_child.h"

namespace q40::test {
namespace {

// The item numbers by which uploads() reports what was sent: 243 after a save of MMC 840, 244
// after one of MMC 841.
constexpr int kStationItem = 243;
constexpr int kSettingsItem = 244;
constexpr int kPort = 272;

// The records are seeded into the system's database and not into a file of the program. What a
// sheet shows must therefore have come over the link, and a saved change is looked for on the
// system's side.
class IpStationsOnLine : public OnLineSheetTest {
protected:
    IpStationsOnLine() : OnLineSheetTest({.firstRunSettings = true, .onLine = true}) {}

    // The system: an IP phone with its station record, and the settings record.
    void seedSystem(db::Database& system) override
    {
        // The last two values are the port's place in groups of 24: port 272 gives 272 / 24 = 11
        // and remainder 8.
        system.execute(QStringLiteral("INSERT INTO 8061 VALUES (?, 69, 0, ?, ?)"), {kPort, kPort / 24, kPort % 24});
        system.execute(QStringLiteral("INSERT INTO 724 VALUES (?, 69, '2001', NULL)"), {kPort});
        // The table is emptied first, so that the record inserted next is the only one in it.
        system.execute(QStringLiteral("DELETE FROM 840"));
        system.execute(QStringLiteral("INSERT INTO 840 (port_no, addr1_1, addr1_2, addr1_3, addr1_4, name, "
                                      "version_major, version_minor) VALUES (?, 172, 16, 0, 7, 'Lobby', 4, 11)"),
                       {kPort});
        system.execute(QStringLiteral("DELETE FROM 841"));
        // The version is one word read as hexadecimal digits: 1041 is 0x411 and shows as V4.11.
        // The 60 is in tens and shows as 600.
        system.execute(QStringLiteral("INSERT INTO 841 (version0, server10, server11, server12, server13, tenths21) "
                                      "VALUES (1041, 10, 1, 2, 3, 60)"));
    }
};

TEST_F(IpStationsOnLine, TheStationPortsShowTheSystemsRecordAndSendASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("840 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    int row = -1;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        // The port number is compared without its padding. If no row has it, row stays -1 and the
        // check after the loop ends the test before a cell is read.
        if (grid.textMatrix(r, 0).trimmed() == QString::number(kPort))
            row = r;
    }
    ASSERT_GE(row, 1);
    EXPECT_EQ(grid.textMatrix(row, 2), QStringLiteral("172.16.0.7"));
    EXPECT_EQ(grid.textMatrix(row, 4), QStringLiteral("Lobby"));
    EXPECT_EQ(grid.textMatrix(row, 14), QStringLiteral("V04.11"));
    ASSERT_TRUE(ChooseInCell(grid, row, 7, QStringLiteral("G.729")));
    // The log is cleared after the edit, so that uploads() lists what the save sent and nothing
    // from loading the sheet.
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    // A save on-line has two halves, storing and sending. No send may be left owing once the
    // outcome is Saved.
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_EQ(uploads(), std::vector<int>{kStationItem});
    bool sent = false;
    // Field 14 is the changed codec, where G.729 is 1. Field 23 is the major version, 4, which was
    // not edited and must arrive unharmed in the same record.
    for (const auto& r : sim_.configRows(QStringLiteral("840")))
        sent = sent || (r[0].toInt() == kPort && r[14].toInt() == 1 && r[23].toInt() == 4);
    EXPECT_TRUE(sent);
}

TEST_F(IpStationsOnLine, TheSettingsShowTheSystemsRecordAndSendASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("841 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("V4.11"));
    EXPECT_EQ(grid.textMatrix(21, 2), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(grid.textMatrix(43, 2), QStringLiteral("600"));
    ASSERT_TRUE(ChooseInCell(grid, 41, 2, QStringLiteral("On")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kSettingsItem});
    bool sent = false;
    // Field 18 is the switch just turned on. The other two were shown as V4.11 and 600 and must
    // convert back to exactly 1041 and 60.
    for (const auto& r : sim_.configRows(QStringLiteral("841")))
        sent = sent || (r[18].toInt() == 1 && r[0].toInt() == 1041 && r[21].toInt() == 60);
    EXPECT_TRUE(sent);
}

} // namespace
} // namespace q40::test
