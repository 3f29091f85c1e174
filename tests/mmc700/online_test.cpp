// MMC 709 with its pages 7091 and 7092, and MMC 714, on-line: the sheets show what the simulated
// telephone system holds, and a saved change is in the system afterwards.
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

class OnLine700 : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        // The system: a digital phone 201 on a card, routing codes on each page and an incoming code.
        addPhone(system, kPhonePort, QStringLiteral("201"), QStringLiteral("301"));
        system.execute(QStringLiteral("INSERT INTO 709 VALUES (0, 0, '55')"));
        system.execute(QStringLiteral("INSERT INTO 7091 VALUES (0, 0, '66')"));
        system.execute(QStringLiteral("INSERT INTO 7092 VALUES (0, 0, '77')"));
        system.execute(QStringLiteral("INSERT INTO 714 (entry_no, tenant_no, incom_digit, port) VALUES (0, 0, '88', ?)"),
                       {kPhonePort});
    }
};

struct OnLineCase {
    const char* title;          // the tree entry
    int page;                   // the group selector's page, -1 none
    int row;
    int col;
    QString fromSystem;         // what the sheet shows of the system's record
    QString typed;
    QString table;
    int field;                  // where the system keeps it
};

TEST_F(OnLine700, SheetsShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    const OnLineCase cases[] = {
        {"709 ", -1, 1, 1, "55", "56", "709", 2},
        {nullptr, 1, 1, 1, "66", "67", "7091", 2},
        {nullptr, 2, 1, 1, "77", "78", "7092", 2},
        {"714 ", -1, 1, 1, "88", "89", "714", 3},
    };
    FrmChild* sheet = nullptr;
    for (const OnLineCase& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        if (c.title) {
            CloseAllSheets();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            sheet = openFromTree(QString::fromUtf8(c.title));
        }
        ASSERT_NE(sheet, nullptr);
        if (c.page >= 0) {
            // The page switch asks the system for the page's item.
            sheet->cboGroup().setListIndex(c.page);
            QApplication::processEvents();
        }
        GridModel& grid = sheet->grdForm();
        ASSERT_GT(grid.rows(), c.row);
        EXPECT_EQ(grid.textMatrix(c.row, c.col), c.fromSystem);
        grid.setTextMatrix(c.row, c.col, c.typed);
        sheet->setSheetChanged(true);
        ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
        EXPECT_FALSE(sheet->sendOwed());
        const auto rows = sim_.configRows(c.table);
        ASSERT_GE(rows.size(), 1u);
        EXPECT_EQ(rows[0][c.field].toString(), c.typed) << "the system holds the change";
    }
}

} // namespace
} // namespace q40::test
