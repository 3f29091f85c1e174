// MMC 845 and 857 on-line against the simulated telephone system: the sheets show the system's
// values, a saved change reaches the system's configuration, and a wireless mode changed on-line
// asks whether the session may end (Yes ends it once the system has the MMC, No puts the
// session's mode back).
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_globals.h"
#include "sheet/ui/frm_child.h"
#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace q40::test {
namespace {

constexpr int kValue = 1;

// The telephone system is seeded before a test opens a sheet, so an expected cell value can be
// traced back to the numbers in seedSystem. A saved change is then read back from the system's own
// tables through systemRows, not from the sheet.
class WirelessOnLine : public OnLineSheetTest {
protected:
    WirelessOnLine() : OnLineSheetTest({.firstRunSettings = true, .onLine = true}) {}

    // The system in mode 1: channels 1, 6 and 11, a name, base station 1 on channel 6.
    void seedSystem(db::Database& system) override
    {
        system.execute(QStringLiteral("DELETE FROM 845"));
        // The letters of the name are character codes: 72, 81, 87 read "HQW". The channels are
        // bits counted from the high end, starting at 0: 66 has places 1 and 6, and 16 has place 3
        // of the next byte, 8 + 3 = 11. data56 is the mode and data57 the power level.
        system.execute(QStringLiteral("INSERT INTO 845 (item, wbs_no, data2, data3, data4, data46, data47, data56, data57) "
                                      "VALUES (0, 0, 72, 81, 87, 66, 16, 1, 0)"));
        system.execute(QStringLiteral("INSERT INTO 845 (item, wbs_no, data2, data3, data4, data5, data40, Data42) "
                                      "VALUES (1, 0, 10, 0, 0, 5, 6, 0)"));
        system.execute(QStringLiteral("DELETE FROM 857"));
        // Four lpno by six slots make 24 records. The insert names no columns, so its four values
        // must match the table's column order.
        for (int lpno = 0; lpno < 4; ++lpno)
            for (int slot = 0; slot < 6; ++slot)
                system.execute(QStringLiteral("INSERT INTO 857 VALUES (?, ?, 192, 0)"), {lpno, slot});
    }

    FrmChild* open845()
    {
        // A sheet that did not open is returned as null, and the caller's ASSERT_NE reports it;
        // the check below keeps showMaximized off a null pointer.
        FrmChild* sheet = openFromTree(QStringLiteral("845 "));
        if (sheet)
            sheet->frameWidget()->showMaximized();
        return sheet;
    }
};

} // namespace

TEST_F(WirelessOnLine, ShowsTheSystemsValuesAndSendsAChange)
{
    FrmChild* sheet = open845();
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, kValue), QStringLiteral("HQW"));
    EXPECT_EQ(grid.textMatrix(8, kValue), QStringLiteral("1"));
    EXPECT_EQ(grid.textMatrix(9, kValue), QStringLiteral("6"));
    EXPECT_EQ(grid.textMatrix(10, kValue), QStringLiteral("11"));
    EXPECT_GT(grid.rowHeight(20), 0) << "the power level is shown on-line";

    // Q40_SCREENSHOT_DIR=folder keeps the system page for a look.
    const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR");
    if (!shots.isEmpty())
        sheet->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc845_system.png")));

    // The cells are written through the grid model and not through an editor, so the test marks
    // the sheet changed itself before it saves.
    grid.setTextMatrix(1, kValue, QStringLiteral("NEW"));
    grid.setTextMatrix(20, kValue, QStringLiteral("Level 3"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    EXPECT_TRUE(gOnLine) << "the mode did not change";
    const auto system = systemRows(QStringLiteral("845"), 1, 0);
    // The flag guards the loop: if the system returned no record of item 0, the expectations
    // inside would not run and the test would pass without checking anything.
    bool found = false;
    for (const QVariantList& record : system) {
        if (record.value(0).toInt() != 0)
            continue;
        found = true;
        // The new name is stored a character to a field: N, E, W in fields 2 to 4, then a blank
        // (32) in field 5.
        EXPECT_EQ(record.value(2).toInt(), int('N'));
        EXPECT_EQ(record.value(5).toInt(), 32);
        EXPECT_EQ(record.value(57).toInt(), 3);
    }
    EXPECT_TRUE(found);

    // Moves the same sheet on to the base station seeded as item 1. Pending events are run first,
    // so the cells are read after the refill.
    sheet->cboGroup().setListIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(grid.textMatrix(46, kValue), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(grid.textMatrix(51, kValue), QStringLiteral("USE CH 2: 6"));
    EXPECT_EQ(grid.textMatrix(53, kValue), QStringLiteral("Data Level 3")) << "the level went to every base station";
}

// With the answer No the save still counts as done, but the mode must be unchanged in three
// places: the session's global, the sheet's cell and the system's record.
TEST_F(WirelessOnLine, ModeChangeAskedNoKeepsTheSessionsMode)
{
    FrmChild* sheet = open845();
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.textMatrix(19, kValue), QStringLiteral("Single Cell (12)"));
    grid.setTextMatrix(19, kValue, QStringLiteral("Multi Cell (40)"));
    sheet->setSheetChanged(true);
    // The answer is queued before the save because the question comes up while SaveSheet runs.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gOnLine);
    EXPECT_EQ(int(gWirelessMode), 1);
    EXPECT_EQ(grid.textMatrix(19, kValue), QStringLiteral("Single Cell (12)"));
    bool found = false;
    for (const QVariantList& record : systemRows(QStringLiteral("845"), 1, 0)) {
        if (record.value(0).toInt() == 0) {
            found = true;
            EXPECT_EQ(record.value(56).toInt(), 1) << "the system keeps its mode";
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(WirelessOnLine, ModeChangeAskedYesEndsTheSession)
{
    FrmChild* sheet = open845();
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    grid.setTextMatrix(19, kValue, QStringLiteral("No Wireless"));
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    SaveSheet(*sheet);
    // Lets pending events run before gOnLine is read, so that work posted by the save has taken
    // place.
    QApplication::processEvents();
    EXPECT_FALSE(gOnLine) << "the session ended after the system had the MMC";
    bool found = false;
    for (const QVariantList& record : systemRows(QStringLiteral("845"), 1, 0)) {
        if (record.value(0).toInt() == 0) {
            found = true;
            // "No Wireless" is stored as 2, in place of the seeded 1. That the system holds it
            // shows the change was sent before the session ended.
            EXPECT_EQ(record.value(56).toInt(), 2);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(WirelessOnLine, VirtualCabinetShowsAndSendsItsPlaces)
{
    FrmChild* sheet = openFromTree(QStringLiteral("857 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    // One title row and the 24 seeded records.
    ASSERT_EQ(grid.rows(), 25);
    // The sheet does not show the raw numbers: lpno 0 appears as 3 and slot 0 as 1.
    EXPECT_EQ(grid.textMatrix(1, 0), QStringLiteral("3"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("1"));
    // Row 2 is lpno 0, slot 1, which is why the loop below looks for 1 in field 1. "Reserved"
    // turns the seeded 0 of field 3 into 1.
    grid.setTextMatrix(2, 3, QStringLiteral("Reserved"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    bool found = false;
    for (const QVariantList& record : systemRows(QStringLiteral("857"), 0, 0)) {
        if (record.value(1).toInt() == 1) {
            found = true;
            EXPECT_EQ(record.value(3).toInt(), 1);
        }
    }
    EXPECT_TRUE(found);
}

} // namespace q40::test
