// MMC 601 and 615 printed from their sheets: the print window's preview and a PDF of it.
#include "common/pdf_text.h"
#include "common/sheet_print.h"
#include "common/sheet_harness.h"
#include "core/settings.h"
#include "print/ui/frm_print.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace q40::test {
namespace {

// Prints a sheet the way a user would and looks for the expected lines twice, first in the
// preview's paragraphs and then in the text of the saved PDF. The test sets up two stations and a
// group number, types one cell and opens the print window from the sheet. Both outputs have their
// blanks squeezed before the comparison, so column padding plays no part here.
struct PrintCase {
    int mmc;
    int row;             // a cell typed before printing, in the column of the first group
    QString typed;
    QStringList lines;   // lines the print must hold, blanks squeezed
};
void PrintTo(const PrintCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class PrintGroupSheet : public SheetHarness, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override
    {
        SheetHarness::SetUp();
        // The defaults are set before the options are loaded, so that each case prints with the
        // same settings.
        SetDefaultSettings();
        LoadOptionSettings();
    }
    void TearDown() override
    {
        // The test body leaves the print window open, so it is deleted here, before the harness
        // takes down the rest.
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        SheetHarness::TearDown();
    }
};

TEST_P(PrintGroupSheet, PreviewAndPdfHoldTheLines)
{
    const PrintCase c = GetParam();
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    // Port 432 is the first station group. Its number 500 gives sheet 601 a column to type in and
    // is what the heading prints.
    numberStation(432, QStringLiteral("500"));
    FrmChild* window = open(c.mmc);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(type(c.row, grid().fixedCols(), c.typed));

    window->showPrintWindow();
    FrmPrint* print = CurrentPrintWindow();
    ASSERT_NE(print, nullptr);
    QStringList preview;
    for (const QString& line : print->session().document().paragraphs())
        preview << Squeezed(line);
    // The preview is a list of lines, so an expected line must equal a whole paragraph. In the PDF
    // below, the text is one string and the line may stand anywhere in it.
    for (const QString& line : c.lines)
        EXPECT_TRUE(preview.contains(line)) << line.toStdString() << "\n"
                                            << preview.join(QLatin1Char('\n')).toStdString();

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheet and its preview.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        const QDir dir(QString::fromLocal8Bit(shots));
        print->resize(900, 700);
        // Gives the resized window time to lay itself out before the pictures are taken.
        QTest::qWait(50);
        window->grab().save(dir.filePath(QStringLiteral("mmc%1_sheet.png").arg(c.mmc)));
        print->grab().save(dir.filePath(QStringLiteral("mmc%1_preview.png").arg(c.mmc)));
    }

    const QString path = QDir(dir_.path()).filePath(QStringLiteral("sheet.pdf"));
    // Must be queued before the menu item is clicked, because the click opens the file dialog that
    // this path answers.
    dialogs_.queueSaveFile(path);
    print->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    ASSERT_TRUE(QFile::exists(path));
    const QString text = Squeezed(PdfText(path));
    for (const QString& line : c.lines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1")));
}

INSTANTIATE_TEST_SUITE_P(
    GroupSheets, PrintGroupSheet,
    ::testing::Values(PrintCase{601, 2, QStringLiteral("Sales"), {QStringLiteral("( 500) Name: Sales"), QStringLiteral("Group Type : NORMAL Ring Mode : SEQUENTIAL Ring Time : 15")}},
                      PrintCase{615, 31, QStringLiteral("202"), {QStringLiteral("(1) Option: NORMAL"), QStringLiteral("Mem 1 : Mem 2 : 202 Mem 3 : Mem 4 : Mem 5 :")}}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return "Mmc" + std::to_string(info.param.mmc); });

} // namespace
} // namespace q40::test
