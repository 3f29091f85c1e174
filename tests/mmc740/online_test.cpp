// MMC 741 and 761 on-line: the sheets show what the simulated telephone system holds, and a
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

class OnLine740 : public OnLineSheetTest {
protected:
    void seedSystem(db::Database& system) override
    {
        // The system: a digital phone 201 on a card, its tenant option, and the first rate of
        // tenant 0.
        addPhone(system, kPhonePort, QStringLiteral("201"), QStringLiteral("301"));
        system.execute(QStringLiteral("INSERT INTO 741 VALUES (?, 0, 0)"), {kPhonePort});
        system.execute(QStringLiteral("INSERT INTO 761 VALUES (0, 2, 0, 1207, 'Local')"));
    }
};

struct OnLineCase {
    const char* title;          // the tree entry
    int row;
    int col;
    QString fromSystem;         // what the sheet shows of the system's record
    QString changed;
    int keyField;               // the system's record: this field holds `key`
    int key;
    int field;                  // where the system keeps the change
    QVariant inSystem;
};

TEST_F(OnLine740, SheetsShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    const OnLineCase cases[] = {
        {"741 ", 1, 2, "DENY", "ALLOW", 0, kPhonePort, 2, 1},
        {"761 ", 1, 2, "12.070", "3.125", 2, 0, 3, 312},
    };
    for (const OnLineCase& c : cases) {
        SCOPED_TRACE(c.title);
        FrmChild* sheet = openFromTree(QString::fromUtf8(c.title));
        ASSERT_NE(sheet, nullptr);
        GridModel& grid = sheet->grdForm();
        ASSERT_GT(grid.rows(), c.row);
        EXPECT_EQ(grid.textMatrix(c.row, c.col), c.fromSystem);
        grid.setTextMatrix(c.row, c.col, c.changed);
        sheet->setSheetChanged(true);
        ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
        EXPECT_FALSE(sheet->sendOwed());
        const QString table = QString::fromUtf8(c.title).trimmed();
        bool found = false;
        for (const auto& row : sim_.configRows(table)) {
            if (row[c.keyField].toInt() != c.key)
                continue;
            found = true;
            EXPECT_EQ(row[c.field].toInt(), c.inSystem.toInt()) << "the system holds the change";
        }
        EXPECT_TRUE(found);
        CloseAllSheets();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace q40::test
