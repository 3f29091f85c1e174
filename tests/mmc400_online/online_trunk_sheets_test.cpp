// MMC 426 and 430 on-line against the simulated telephone system: the sheets show the system's
// records when they open, and a change saved on-line is in the system's configuration afterwards.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "sheet/sheet_commands.h"
#include "sheet/ui/frm_child.h"

namespace q40::test {
namespace {

// Runs two trunk sheets against the simulated system's own database. seedSystem puts two trunks
// there, with settings and an entry for the first; each test then opens a sheet from the tree,
// compares its cells with those values, changes one cell, saves, and reads the system's rows back.
// One sheet has a row per trunk, the other a row per pair, so the second save must reach both
// ports.
constexpr int kFirstTrunk = 48;
constexpr int kLoopTrunk = 6;

class OnLineTrunkSheets : public OnLineSheetTest {
protected:
    OnLineTrunkSheets() : OnLineSheetTest({.onLine = true}) {}

    void seedSystem(db::Database& system) override
    {
        // The system: two loop trunks (701, 702), the first with settings of MMC 430 and an
        // entry of MMC 426.
        for (int i = 0; i < 2; ++i) {
            const int port = kFirstTrunk + i;
            system.execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 0, ?, ?)"), {port, kLoopTrunk, port / 24, port % 24});
            system.execute(QStringLiteral("INSERT INTO 724 VALUES (?, ?, ?, NULL)"), {port, kLoopTrunk, QString::number(701 + i)});
        }
        // The 35 is 0x23, two codes in one byte: the low 3 shows as 50 HZ in column 25, the high 2
        // as RATE 3 in column 26.
        system.execute(QStringLiteral("INSERT INTO 430 (port_no, option1, meter) VALUES (?, 1, 35)"), {kFirstTrunk});
        // Only the first trunk gets an entry, so one found for the second trunk afterwards comes
        // from the save.
        system.execute(QStringLiteral("INSERT INTO 426 (port_no, entry_no, name, target1, target_type1) "
                                      "VALUES (?, 0, 'Night', 4, 6)"),
                       {kFirstTrunk});
    }
};

} // namespace

TEST_F(OnLineTrunkSheets, TrunkSettingsShowTheSystemsValuesAndSendAChange)
{
    FrmChild* sheet = openFromTree(QStringLiteral("430 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 2);
    const int row = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(row, 2), QStringLiteral("GROUND START"));
    EXPECT_EQ(grid.textMatrix(row, 25), QStringLiteral("50 HZ"));
    EXPECT_EQ(grid.textMatrix(row, 26), QStringLiteral("RATE 3"));

    grid.setTextMatrix(row, 2, QStringLiteral("E AND M"));
    // Text set straight into the grid model is no edit by the user, so the test marks the sheet
    // changed itself.
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    const auto records = systemRows(QStringLiteral("430"), 0, kFirstTrunk);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value(1).toInt(), 2);
    // The two untouched cells are packed back into the same byte: 2 * 16 + 3 = 35.
    EXPECT_EQ(records[0].value(24).toInt(), 0x23);
}

TEST_F(OnLineTrunkSheets, TrunkEntriesShowTheSystemsEntryAndSendItForBothTrunks)
{
    FrmChild* sheet = openFromTree(QStringLiteral("426 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 1) << "one pair";
    const int row = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(row, 3), QStringLiteral("Night"));
    EXPECT_EQ(grid.textMatrix(row, 7), QStringLiteral("PAGE ZONE"));
    // The stored target 4 shows one higher, as P5, and the save turns it back into 4.
    EXPECT_EQ(grid.textMatrix(row, 8), QStringLiteral("P5"));

    grid.setTextMatrix(row, 3, QStringLiteral("Day"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    for (const int port : {kFirstTrunk, kFirstTrunk + 1}) {
        const auto entries = systemRows(QStringLiteral("426"), 0, port);
        // One entry per port: Day replaces Night on the first trunk and does not add a second
        // entry.
        ASSERT_EQ(entries.size(), 1u) << port;
        EXPECT_EQ(entries[0].value(2).toString(), QStringLiteral("Day")) << port;
        EXPECT_EQ(entries[0].value(5).toInt(), 4) << port;
    }
}

} // namespace q40::test
