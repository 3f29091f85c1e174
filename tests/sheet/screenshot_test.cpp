// Renders two open sheet windows side by side in a document area, so that a person can look at
// them: a port-based sheet with two title rows and a sheet with both selectors and a hint line.
// Set Q40_SCREENSHOT_DIR to keep the picture.
#include "core/lang.h"
#include "sheet/mmc_entries.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/control_views.h"
#include "sheet_fixture.h"
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace q40;
using namespace q40::test;

namespace {

// Writes 24 data rows below the title rows: column 0 counts up from 16 and column 1 from 201. MMCs
// other than 112 get just these two columns.
void fillPorts(SheetSurface& sheet, int mmc, int, int)
{
    GridModel& g = sheet.grdForm();
    const QStringList modes = {"Off", "Daily", "Once"};
    // The row count includes the fixed rows, so data row i lies at fixedRows() + i; with two title
    // rows that is 2 to 25.
    g.setRows(g.fixedRows() + 24);
    for (int i = 0; i < 24; ++i) {
        const int r = g.fixedRows() + i;
        g.setRowHeight(r, 350);
        g.setTextMatrix(r, 0, QString::number(16 + i));
        g.setTextMatrix(r, 1, QString::number(201 + i));
        if (mmc != 112)
            continue;
        // Group n fills columns 2 + 4n to 5 + 4n, so 2-5, 6-9 and 10-13. Row i = 1 shows Daily,
        // Once and Off in turn; an Off group leaves its other three cells empty, and the last cell
        // has a text for Daily alone.
        for (int n = 0; n < 3; ++n) {
            g.setTextMatrix(r, 2 + 4 * n, modes[(i + n) % 3]);
            g.setTextMatrix(r, 3 + 4 * n, (i + n) % 3 ? QString::number(7 + n) : QString());
            g.setTextMatrix(r, 4 + 4 * n, (i + n) % 3 ? QStringLiteral("30") : QString());
            g.setTextMatrix(r, 5 + 4 * n, (i + n) % 3 == 1 ? QStringLiteral("Wake up") : QString());
        }
    }
}

void fillPlan(SheetSurface& sheet, int, int, int)
{
    GridModel& g = sheet.grdForm();
    sheet.cboGroup().addItem(QStringLiteral("CABINET-1"));
    sheet.cboGroup().addItem(QStringLiteral("VIRTUAL-EXT"));
    sheet.cboGroup().setText(QStringLiteral("CABINET-1"));
    g.setRows(g.fixedRows() + 16);
    for (int i = 0; i < 16; ++i) {
        const int r = g.fixedRows() + i;
        g.setTextMatrix(r, 0, QString::number(i));
        g.setTextMatrix(r, 1, QStringLiteral("5"));
        // The running number split into a pair that starts at 1, eight to a unit: i = 11 gives 2
        // and 4.
        g.setTextMatrix(r, 2, QString::number(i / 8 + 1));
        g.setTextMatrix(r, 3, QString::number(i % 8 + 1));
        g.setTextMatrix(r, 4, i % 8 < 6 ? QStringLiteral("Digital Phone") : QStringLiteral("Analog Phone"));
        g.setTextMatrix(r, 5, QString::number(201 + i));
        g.setTextMatrix(r, 6, QString::number(2201 + i));
    }
}

TEST_F(SheetFixture, TwoOpenSheetsSideBySide)
{
    RegisterSheetGroup(SheetGroup::G100, {fillPorts, {}});
    RegisterSheetGroup(SheetGroup::G720, {fillPlan, {}});
    // Replaces the whole list, so the titles below are set afterwards, by position in this list.
    setList({{112, 1}, {724, 4}});
    gMmcList[0].text = QStringLiteral("112 Station Call Options");
    gMmcList[1].text = QStringLiteral("724 Number Plan");
    area_->resize(1400, 620);
    openMmc(112);
    openMmc(724);
    area_->tileSubWindows();
    QApplication::processEvents();
    // The window must be on screen before it is grabbed; the short wait after it leaves time for
    // painting still pending.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area_.get()));
    QTest::qWait(50);

    FrmChild* ports = sheetOf(112);
    FrmChild* plan = sheetOf(724);
    ASSERT_NE(ports, nullptr);
    ASSERT_NE(plan, nullptr);
    EXPECT_TRUE(plan->groupView()->isVisible());
    EXPECT_TRUE(plan->infoView()->isVisible());
    EXPECT_FALSE(ports->groupView()->isVisible());
    EXPECT_EQ(ports->grdForm().textMatrix(1, 3), "Hour");

    const QImage image = area_->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
    // Removed with its contents when the test ends, so without the variable the picture just
    // proves that saving works. A directory named by the variable must already exist, as nothing
    // here creates it.
    QTemporaryDir scratch;
    const QString path = QDir(dir.isEmpty() ? scratch.path() : QString::fromLocal8Bit(dir))
                             .filePath(QStringLiteral("two_sheets.png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

} // namespace
