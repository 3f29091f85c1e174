// MMC 500 and 502 on-line: the sheets show what the simulated telephone system holds, and a
// saved change is in the system afterwards.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "sheet/open_mmc_sheet.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QApplication>

namespace q40::test {
namespace {

class OnLine500 : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        // The system: a digital phone 201 on a card, the tenant timers of tenant 0 and the
        // phone's timers.
        addPhone(system, kPhonePort, QStringLiteral("201"), QStringLiteral("301"));
        system.execute(QStringLiteral("INSERT INTO 500 VALUES (0, 11, 12, 13, 14, 15, 16, 17, 18, 19)"));
        system.execute(QStringLiteral("INSERT INTO 502 VALUES (?, 41, 42, 43, 44)"), {kPhonePort});
    }
};

struct OnLineCase {
    const char* title;          // the tree entry
    int row;
    int col;
    QString fromSystem;         // what the sheet shows of the system's record
    QString typed;
    int field;                  // where the system keeps it
};

TEST_F(OnLine500, SheetsShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    const OnLineCase cases[] = {
        {"500 ", 3, 3, "13", "27", 3},
        {"502 ", 1, 3, "42", "9", 2},
    };
    for (const OnLineCase& c : cases) {
        SCOPED_TRACE(c.title);
        FrmChild* sheet = openFromTree(QString::fromUtf8(c.title));
        ASSERT_NE(sheet, nullptr);
        GridModel& grid = sheet->grdForm();
        ASSERT_GT(grid.rows(), c.row);
        EXPECT_EQ(grid.textMatrix(c.row, c.col), c.fromSystem);
        grid.setTextMatrix(c.row, c.col, c.typed);
        sheet->setSheetChanged(true);
        ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
        EXPECT_FALSE(sheet->sendOwed());
        const QString table = QString::fromUtf8(c.title).trimmed();
        const auto rows = sim_.configRows(table);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0][c.field].toString(), c.typed) << "the system holds the change";
        CloseAllSheets();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace q40::test
