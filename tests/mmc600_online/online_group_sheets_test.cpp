// MMC 601 and 606 on-line against the simulated telephone system: the sheets show the system's
// records when they open, and a change saved on-line is in the system's configuration afterwards.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "core/settings.h"
#include "shell/ui/mdi_konfo.h"
#include "shell/ui/frm_pw.h"
#include "sheet/sheet_commands.h"
#include "sheet/ui/frm_child.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace q40::test {
namespace {

// Goes on-line to a simulated system, shows its records in the sheets and saves changes back to
// it. seedSystem fills the simulator's database, while SetUp triggers the link menu and has the
// password dialog answered by a handler queued beforehand. Each test then opens a sheet from the
// tree, checks the grid against the seeded rows, sets cells and saves. The result is read from the
// system's own tables through systemRows, and sendOwed must be false, so a change kept only on
// this side would fail.
constexpr int kFirstPhonePort = 16;
constexpr int kGroupPort = 432;   // station group 0

class OnLineGroupSheets : public OnLineSheetTest {
protected:
    // On-line to the simulator at the site already chosen, as after a site was picked before.
    void SetUp() override
    {
        OnLineSheetTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this return, the
        // lines below would go on to use a window that may not have been set up.
        if (HasFatalFailure())
            return;
        gIpAddr = QStringLiteral("127.0.0.1");
        gSiteName = QStringLiteral("Simulator");
        // Queued before the menu is triggered, because the modal dialog opens during the trigger
        // and would otherwise wait for an answer.
        dialogs_.queueModal([](QObject* form) {
            auto* dialog = qobject_cast<frmPW*>(form);
            // A form other than the password dialog is answered with 0 and left untouched.
            if (!dialog)
                return 0;
            dialog->txtPassword()->setText(QString::fromLatin1(kPasscode));
            dialog->cmdOk()->click();
            return dialog->result();
        });
        window_->mnuLink(0)->trigger();
        ASSERT_TRUE(gOnLine);
    }

    // Three phones (201 to 203) on a card, the station group 500 with a name and two members, and
    // speed-dial blocks for two stations and the system.
    void seedSystem(db::Database& system) override
    {
        // Gives ports 16, 17 and 18 the numbers 201, 202 and 203.
        for (int i = 0; i < 3; ++i)
            addPhone(system, kFirstPhonePort + i, QString::number(201 + i), {}, i);
        system.execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, '500', NULL)"), {kGroupPort});
        // The members are ports 16 and 18, stations 201 and 203. Station 202 stays out so that the
        // test can add it in the third place, which holds -1.
        system.execute(QStringLiteral("INSERT INTO 601 (tenant_no, grp_no, type, grp_name, member1, member2, member3) "
                                      "VALUES (0, 0, 2, 'Sales', ?, ?, -1)"),
                       {kFirstPhonePort, kFirstPhonePort + 2});
        // Starts the table empty, so that port 18 has no record and its row has to show 0.
        system.execute(QStringLiteral("DELETE FROM 606"));
        system.execute(QStringLiteral("INSERT INTO 606 VALUES (?, 3)"), {kFirstPhonePort});
        system.execute(QStringLiteral("INSERT INTO 606 VALUES (?, 1)"), {kFirstPhonePort + 1});
        // 9999 is not a phone port but the key of the system's own blocks. Their 20 appears in the
        // group box, not in a grid row.
        system.execute(QStringLiteral("INSERT INTO 606 VALUES (9999, 20)"));
    }
};

} // namespace

TEST_F(OnLineGroupSheets, StationGroupsShowTheSystemsGroupAndSendAChangedName)
{
    FrmChild* sheet = openFromTree(QStringLiteral("601 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.cols(), grid.fixedCols() + 1) << "one column for the one numbered group port";
    const int col = grid.fixedCols();
    EXPECT_EQ(grid.textMatrix(1, col), QStringLiteral("500"));
    EXPECT_EQ(grid.textMatrix(2, col), QStringLiteral("Sales"));
    EXPECT_EQ(grid.textMatrix(3, col), QStringLiteral("UCD"));
    // Member places start at row 30, with member1 in field 7, so row 32 below is member3 in field
    // 9.
    EXPECT_EQ(grid.textMatrix(30, col), QStringLiteral("201"));
    EXPECT_EQ(grid.textMatrix(31, col), QStringLiteral("203"));

    grid.setTextMatrix(2, col, QStringLiteral("Support"));
    grid.setTextMatrix(32, col, QStringLiteral("202"));
    // The cells were set directly in the grid, so the sheet is marked as changed by hand before
    // the save.
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    // Selects the rows whose field 1, grp_no, is 0. Exactly one may come back, so a save that
    // added a second record for the group would fail here.
    const auto groups = systemRows(QStringLiteral("601"), 1, 0);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].value(55).toString(), QStringLiteral("Support"));
    EXPECT_EQ(groups[0].value(9).toInt(), kFirstPhonePort + 1) << "the third member";
}

TEST_F(OnLineGroupSheets, SpeedDialBlocksShowTheSystemsCountsAndSendAChange)
{
    FrmChild* sheet = openFromTree(QStringLiteral("606 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    // One row for each of the three phones; the 9999 record adds none.
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    const int first = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(first, 2), QStringLiteral("3"));
    EXPECT_EQ(grid.textMatrix(first + 2, 2), QStringLiteral("0"));
    EXPECT_EQ(sheet->cboGroup().text(), QStringLiteral("20"));

    grid.setTextMatrix(first + 2, 2, QStringLiteral("4"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_FALSE(sheet->sendOwed());
    // Port 18 had no record before, so the save has to create one on the system, not just update a
    // row.
    const auto blocks = systemRows(QStringLiteral("606"), 0, kFirstPhonePort + 2);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].value(1).toInt(), 4);
    // The system's record must come through a change to a station's row with its 20 intact.
    const auto system = systemRows(QStringLiteral("606"), 0, 9999);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0].value(1).toInt(), 20);
}

} // namespace q40::test
