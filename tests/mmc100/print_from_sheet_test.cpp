// Print from a filled sheet: the sheet window's Print opens the print window over the sheet's
// own cells, and Save as PDF writes what the preview shows.
#include "common/pdf_text.h"
#include "common/sheet_print.h"
#include "mmc100_fixture.h"
#include "core/settings.h"
#include "print/ui/frm_print.h"
#include <QProcess>
#include <QTest>

namespace q40::test {
namespace {

struct PrintCase {
    int mmc;
    int col;              // a cell edited before printing
    QString typed;
    QString expectedLine; // the printed line of station 202, blanks squeezed
};
void PrintTo(const PrintCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class PrintFromSheet : public Mmc100Fixture, public ::testing::WithParamInterface<PrintCase> {
protected:
    void SetUp() override
    {
        Mmc100Fixture::SetUp();
        // The display colours of a first run, as the start-up loads them: the screenshots
        // below show the sheet as the user sees it.
        SetDefaultSettings();
        LoadOptionSettings();
    }
    void TearDown() override
    {
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        Mmc100Fixture::TearDown();
    }
};

TEST_P(PrintFromSheet, PrintsTheSheetsCellsAndSavesThemAsPdf)
{
    const PrintCase c = GetParam();
    FrmChild* sheet = open(c.mmc);
    ASSERT_NE(sheet, nullptr);
    const int row = rowOfPort(sheet, kPortB);
    ASSERT_GE(row, 0);
    edit(sheet, row, c.col, c.typed);

    sheet->showPrintWindow();
    FrmPrint* window = CurrentPrintWindow();
    ASSERT_NE(window, nullptr);
    QStringList lines;
    for (const QString& line : window->session().document().paragraphs())
        lines << Squeezed(line);
    const auto startsLine = [&](const QString& start) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
    };
    EXPECT_TRUE(startsLine(c.expectedLine)) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(startsLine(QStringLiteral("( 201)"))) << "every station of the sheet is printed";
    EXPECT_TRUE(startsLine(QStringLiteral("( 203)")));

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheet and its preview.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        const QDir dir(QString::fromLocal8Bit(shots));
        window->resize(900, 700);
        QTest::qWait(50);
        sheet->grab().save(dir.filePath(QStringLiteral("mmc%1_sheet.png").arg(c.mmc)));
        window->grab().save(dir.filePath(QStringLiteral("mmc%1_preview.png").arg(c.mmc)));
    }

    const QString path = QDir(dir_.path()).filePath(QStringLiteral("sheet.pdf"));
    dialogs_.queueSaveFile(path);
    window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    ASSERT_TRUE(QFile::exists(path));
    const QString text = Squeezed(PdfText(path));
    EXPECT_TRUE(text.contains(c.expectedLine)) << text.toStdString();
    EXPECT_TRUE(text.contains(Squeezed(sheet->caption()))) << "the header: the sheet's caption";
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << "the footer";
    EXPECT_TRUE(sheet->sheetChanged()) << "printing leaves the sheet's edits alone";
}

INSTANTIATE_TEST_SUITE_P(Mmc100, PrintFromSheet,
                         ::testing::Values(PrintCase{100, 2, "OPERATOR", "( 202) Station Type: OPERATOR Ring Option: VOICE"},
                                           PrintCase{110, 2, "ENABLED", "( 202) Auto Answer : ENABLEDCall Waiting : ENABLED"}));

} // namespace
} // namespace q40::test
