// The network sheets on-line, against the simulated telephone system: MMC 820 and 829 show the
// system's values, and a saved change reaches the system's configuration.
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

// The item numbers that uploads() must report, one for each kind of sheet saved here. The tests
// compare the whole list, so an additional upload fails them as much as a missing one.
constexpr int kAddressListItem = 219;
constexpr int kPortEntryItem = 227;
constexpr int kNetworkRecordItem = 230;
constexpr int kNetworkTextsItem = 238;

// The base starts each test with a session on-line, and seedSystem supplies what the simulated
// system holds. A test opens a sheet from the tree, compares it with those values, edits a cell,
// saves, and then looks at both the upload log and the system's own configuration tables.
class NetworkOnLine : public OnLineSheetTest {
protected:
    NetworkOnLine() : OnLineSheetTest({.firstRunSettings = true, .onLine = true}) {}

    // The system: two entries of the address list, a gateway port entry, the network record
    // and its gateway texts.
    void seedSystem(db::Database& system) override
    {
        // The table is emptied first so that the sheet's first two rows are exactly the entries
        // inserted below.
        system.execute(QStringLiteral("DELETE FROM 820"));
        system.execute(QStringLiteral("INSERT INTO 820 (col1_text, entry_no, col2_addr1, col2_addr2, col2_addr3, "
                                      "col2_addr4, col3_code, col5_code) VALUES ('PBX', 0, 172, 16, 0, 1, 0, 0)"));
        // Entry 1 appears in grid row 2, since row 0 holds the titles. Its codes 1 and 2 are what
        // the sheet shows as "Used" and "Certificate".
        system.execute(QStringLiteral("INSERT INTO 820 (col1_text, entry_no, col2_addr1, col2_addr2, col2_addr3, "
                                      "col2_addr4, col3_code, col5_code) VALUES ('HQ', 1, 172, 16, 9, 9, 1, 2)"));
        system.execute(QStringLiteral("UPDATE 829 SET row5_value = 5070, row4_addr1 = 10, row4_addr2 = 1, "
                                      "row4_addr3 = 2, row4_addr4 = 3 WHERE prt_port = 19"));
        system.execute(QStringLiteral("DELETE FROM 830"));
        // The MAC byte 160 is A0 in hexadecimal, which is how row 14 of the sheet begins.
        system.execute(QStringLiteral("INSERT INTO 830 (row1_addr1, row1_addr2, row1_addr3, row1_addr4, row14_mac1) "
                                      "VALUES (192, 168, 7, 1, 160)"));
        system.execute(QStringLiteral("DELETE FROM 836"));
        system.execute(QStringLiteral("INSERT INTO 836 (item, field2, field6, field7, field8, field9) "
                                      "VALUES (0, 1, 10, 9, 8, 7)"));
    }
};

TEST_F(NetworkOnLine, TheAddressListShowsTheSystemsEntriesAndSendsASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("820 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("172.16.0.1"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("HQ"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("Used"));
    EXPECT_EQ(grid.textMatrix(2, 5), QStringLiteral("Certificate"));
    ASSERT_TRUE(ChooseInCell(grid, 2, 5, QStringLiteral("Password")));
    // The log is cleared just before the save, so that uploads() lists only what the save sends
    // and nothing from opening the sheet.
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_EQ(uploads(), std::vector<int>{kAddressListItem});
    bool sent = false;
    // The system's record is found by its contents, not its position. Column 1 is the entry
    // number, column 0 the name, trimmed in case it is padded, and column 8 must now hold 1 for
    // "Password" in place of the 2 seeded for "Certificate".
    for (const auto& row : sim_.configRows(QStringLiteral("820")))
        sent = sent || (row[1].toInt() == 1 && row[0].toString().trimmed() == QStringLiteral("HQ") && row[8].toInt() == 1);
    EXPECT_TRUE(sent);
}

TEST_F(NetworkOnLine, APortEntryShowsTheSystemsValuesAndSendsASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("829 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(4, 1), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(grid.textMatrix(5, 1), QStringLiteral("5070"));
    ASSERT_TRUE(ChooseInCell(grid, 2, 1, QStringLiteral("Enable")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kPortEntryItem});
    bool sent = false;
    // Only row 2 was edited, yet the port 5070 is checked in the same record: the upload has to
    // carry the unchanged values along with the new one.
    for (const auto& row : sim_.configRows(QStringLiteral("829")))
        sent = sent || (row[0].toInt() == 19 && row[2].toInt() == 1 && row[8].toInt() == 5070);
    EXPECT_TRUE(sent);
}

// Saving the network record on-line asks whether the session ends once the system has it.
TEST_F(NetworkOnLine, TheNetworkRecordEndsTheSessionOnlyWhenTheUserSaysSo)
{
    FrmChild* sheet = openFromTree(QStringLiteral("830 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("192.168.7.1"));
    EXPECT_EQ(grid.textMatrix(14, 1).left(2), QStringLiteral("A0"));
    grid.setTextMatrix(2, 1, QStringLiteral("255.255.255.0"));
    // The text is put straight into the grid, not through an edit of the cell, so the test marks
    // the sheet as changed itself.
    sheet->setSheetChanged(true);
    // The answer has to be queued before the save, because the question comes up while SaveSheet
    // runs.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kNetworkRecordItem});
    EXPECT_TRUE(gOnLine) << "No keeps the session";
    bool sent = false;
    // Columns 4 to 7 hold the mask, here 255 first and 0 last. Column 16 carries the answer, 0
    // after No, and column 50 still holds the seeded MAC byte 160.
    for (const auto& row : sim_.configRows(QStringLiteral("830")))
        sent = sent || (row[4].toInt() == 255 && row[7].toInt() == 0 && row[16].toInt() == 0 && row[50].toInt() == 160);
    EXPECT_TRUE(sent);

    // A second, different mask lets the record of this save be told from that of the first: its
    // third part, column 6, is 0 where it was 255 before.
    grid.setTextMatrix(2, 1, QStringLiteral("255.255.0.0"));
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kNetworkRecordItem});
    // SaveSheet may return before the session has ended, so the flag is waited for and not read
    // once.
    EXPECT_TRUE(eventually([] { return !gOnLine; })) << "Yes ends the session once the record is acknowledged";
    bool confirmed = false;
    // Column 16 is now 1, the trace of the Yes, and it must arrive in the same record as the new
    // mask.
    for (const auto& row : sim_.configRows(QStringLiteral("830")))
        confirmed = confirmed || (row[6].toInt() == 0 && row[16].toInt() == 1);
    EXPECT_TRUE(confirmed);
}

TEST_F(NetworkOnLine, TheGatewayTextsShowTheSystemsValuesAndSendASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("836 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("On"));
    // Row 5 joins fields 6 to 9 of the seeded record, 10, 9, 8 and 7, into one address.
    EXPECT_EQ(grid.textMatrix(5, 1), QStringLiteral("10.9.8.7"));
    grid.setTextMatrix(6, 1, QStringLiteral("Branch"));
    sheet->setSheetChanged(true);
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kNetworkTextsItem});
    EXPECT_TRUE(gOnLine);
    bool sent = false;
    // The text travels as one character code per column: the six letters of "Branch" fill columns
    // 10 to 15, so checking 'B' at 10 and 'h' at 15 covers both ends.
    for (const auto& row : sim_.configRows(QStringLiteral("836")))
        sent = sent || (row[0].toInt() == 0 && row[10].toInt() == int('B') && row[15].toInt() == int('h'));
    EXPECT_TRUE(sent);
}

} // namespace
} // namespace q40::test
