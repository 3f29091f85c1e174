// The tones (506) and the holidays (512) printed from their sheets: the preview shows the
// lines, and a PDF written from it holds them.
#include "mmc500_fixture.h"
#include "print/ui/frm_print.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace q40::test {
namespace {

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" ")).trimmed();
}

struct PrintCase {
    int mmc;
    std::vector<CellEdit> edits;
    QStringList lines;   // blanks squeezed
};

const PrintCase kPrints[] = {
    {506, {{Id("1"), 4, "120", true}},
     {"Ring Back Tone: CADENCE", "Cadence 1 On: 120 Off: 200", "Hold Tone : WARBLE", "Cadence 2 On: 120 Off: 250"}},
    {512, {{At(1), 1, "12", true}, {At(1), 2, "25", true}, {At(2), 1, "1", true}, {At(2), 2, "1", true}},
     {"Holiday Group: 1", "( 1) 12-25 ( 2) 01-01"}},
};

// For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheets and the preview.
void keepScreenshot(QWidget* widget, const QString& name)
{
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QTest::qWait(50);
        widget->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(name));
    }
}

TEST_F(Mmc500Sheets, TonesAndHolidaysPrintToThePreviewAndAPdf)
{
    for (const PrintCase& c : kPrints) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(open(c.mmc), nullptr);
        applyEdits(c.edits);
        sheet()->showPrintWindow();
        FrmPrint* window = CurrentPrintWindow();
        ASSERT_NE(window, nullptr);
        QStringList preview;
        for (const QString& line : window->session().document().paragraphs())
            preview << squeezed(line);
        for (const QString& line : c.lines)
            EXPECT_TRUE(preview.contains(line)) << line.toStdString() << " not in\n" << preview.join('\n').toStdString();
        window->resize(900, 700);
        keepScreenshot(window, QStringLiteral("mmc%1_preview.png").arg(c.mmc));

        const QString path = dir_.filePath(QStringLiteral("mmc%1.pdf").arg(c.mmc));
        dialogs_.queueSaveFile(path);
        window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        const QString text = squeezed(pdfText(path));
        for (const QString& line : c.lines)
            EXPECT_TRUE(text.contains(line)) << line.toStdString() << " not in the PDF:\n" << text.toStdString();
        delete window;
        closeSheet();
    }
}

TEST_F(Mmc500Sheets, WeekScheduleSheetScreenshot)
{
    ASSERT_NE(open(507), nullptr);
    selectGroup(1);
    applyEdits({{At(1), 1, "8", true}, {At(1), 2, "30", true}, {At(1), 3, "17", true}, {At(1), 4, "45", true}});
    EXPECT_EQ(sheet()->cboGroup().text(), QStringLiteral("Monday"));
    keepScreenshot(sheet(), QStringLiteral("mmc507_sheet.png"));
}

} // namespace
} // namespace q40::test
