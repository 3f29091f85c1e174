// Renders the print window over a small MMC 100 sheet to a PNG so that a person can look at
// it. Set Q40_SCREENSHOT_DIR to keep the picture.
#include "platform/clock.h"
#include "print/ui/document_painter.h"
#include "print/ui/frm_print.h"
#include "print/ui/frm_select.h"
#include "print_fixture.h"
#include "mmcapi/sheet_surface.h"
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

TEST(PrintPreviewScreenshot, Mmc100PreviewRendersAsAPrintPreview)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Declared before the sheet and the windows, so it is destroyed after them and the database
    // stays open while they exist.
    ReferenceDbFixture reference;
    ModelSheet sheet(SheetKind::Window);
    sheet.txtMmc().setText("100");
    SheetShape shape{2, {"Port", "Station", "Type", "Name"}, {}, {}};
    const QStringList types = {"Normal", "Hot line", "Off", "Data"};
    // Twelve stations from 201 to 212, whose types repeat after every fourth.
    for (int i = 0; i < 12; ++i)
        shape.rows.push_back(StationRow(i, QString::number(201 + i), {types[i % 4], QString("Extension %1").arg(201 + i)}));
    FillGrid(sheet.grdForm(), shape);
    sheet.cboTenant().addItem("1");
    sheet.cboTenant().setListIndex(0);
    sheet.lblTenant().setCaption("Tenant");

    // Fixes the current day for the test, so that a printed date does not change from run to run.
    ScopedClockOverride printDay(QDate(2026, 12, 16));
    FrmPrint window;
    window.Form_Load(sheet, "100 Station type");
    window.show();
    // The picture is grabbed only once the window is on screen, and the short wait lets pending
    // events such as painting run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50);
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    // MMC 100 prints one line per station, and twelve lines fit on one page.
    EXPECT_EQ(window.vpPrint()->pageCount(), 1);

    // Removed with its contents at the end of the test, so the files last only when the
    // environment variable names a folder.
    QTemporaryDir scratch;
    const QByteArray keep = qgetenv("Q40_SCREENSHOT_DIR");
    const QString folder = keep.isEmpty() ? scratch.path() : QString::fromLocal8Bit(keep);
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(QDir(folder).filePath("print_preview_mmc100.png")));

    // The paper as a PDF file beside it.
    EXPECT_TRUE(print::WritePdf(window.session().document(), QDir(folder).filePath("print_preview_mmc100.pdf")));

    // The range selection over the same copy, with two stations chosen.
    FrmSelect select(window);
    select.selection().lstInput().setListIndex(1);
    select.cmdButton(RangeSelection::Add)->click();
    select.selection().lstInput().setListIndex(3);
    select.cmdButton(RangeSelection::Add)->click();
    select.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&select));
    EXPECT_TRUE(select.grab().toImage().save(QDir(folder).filePath("print_range_mmc100.png")));
    QLocale::setDefault(QLocale::system());
}
