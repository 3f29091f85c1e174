// MMC 724 and 722 on-line: the sheets show what the simulated telephone system holds, and a
// saved change is in the system afterwards.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "platform/ui/grid_view.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QApplication>

namespace q40::test {
namespace {

class OnLine720 : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        // The system: a digital phone 201 on a card, with a key programmed.
        addPhone(system, kPhonePort, QStringLiteral("201"), QStringLiteral("301"));
        system.execute(QStringLiteral("INSERT INTO 722 VALUES (?, 0, 3, -1)"), {kPhonePort});
    }
};

// The row of a port in the system's table.
QVariantList systemRow(const std::vector<QVariantList>& rows, int port, int key = -1)
{
    for (const QVariantList& row : rows) {
        if (row.value(0).toInt() == port && (key < 0 || row.value(1).toInt() == key))
            return row;
    }
    return {};
}

TEST_F(OnLine720, NumberPlanAndKeysShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);

    FrmChild* plan = openFromTree(QStringLiteral("724 "));
    ASSERT_NE(plan, nullptr);
    GridModel& grid = plan->grdForm();
    const int row = grid.findRow(QString::number(kPhonePort), 0);
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid.textMatrix(row, 5), QStringLiteral("201"));
    EXPECT_EQ(grid.textMatrix(row, 6), QStringLiteral("301"));
    grid.setTextMatrix(row, 5, QStringLiteral("205"));
    plan->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*plan), SaveOutcome::Saved);
    EXPECT_FALSE(plan->sendOwed());
    EXPECT_EQ(systemRow(sim_.configRows(QStringLiteral("724")), kPhonePort).value(2).toString(), QStringLiteral("205"));
    CloseAllSheets();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FrmChild* keys = openFromTree(QStringLiteral("722 "));
    ASSERT_NE(keys, nullptr);
    ASSERT_GT(keys->grdForm().rows(), 1);
    EXPECT_EQ(keys->grdForm().textMatrix(1, 1), QStringLiteral("DND"));
    keys->grdForm().setTextMatrix(1, 1, QStringLiteral("HOLD"));
    keys->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*keys), SaveOutcome::Saved);
    EXPECT_FALSE(keys->sendOwed());
    EXPECT_EQ(systemRow(sim_.configRows(QStringLiteral("722")), kPhonePort, 0).value(2).toInt(), 13);
}

} // namespace
} // namespace q40::test
