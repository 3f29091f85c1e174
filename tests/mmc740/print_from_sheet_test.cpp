// The destination list (759) and the routing table (763) printed from their sheets: the preview
// shows the lines, and a PDF written from it holds them.
#include "mmc740_fixture.h"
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
    {759, {{At(1), 1, "Sales", true}, {At(1), 3, "201", true}},
     {"( 1) Name: Sales", "Kind 1 : PORT Dest. 1 : 201 Kind 2 : NONE"}},
    {763, {{At(1), 1, "120", true}, {At(1), 2, "Trunks", true}},
     {"( 1) Code : 120 Digits : Trunks", "(200) Code : Digits :"}},
};

// For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheets and the preview.
void keepScreenshot(QWidget* widget, const QString& name)
{
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        QTest::qWait(50);
        widget->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(name));
    }
}

TEST_F(Mmc740Sheets, DestinationsAndRoutesPrintToThePreviewAndAPdf)
{
    useFile();
    addStation(16, 1, "201");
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

TEST_F(Mmc740Sheets, DestinationListScreenshot)
{
    useFile();
    addStation(16, 1, "201");
    ASSERT_NE(open(759), nullptr);
    applyEdits({{At(1), 1, "Sales", true}, {At(1), 3, "201", true}, {At(2), 1, "Reception", true}});
    EXPECT_EQ(cell(1, 2), "PORT");
    keepScreenshot(sheet(), QStringLiteral("mmc759_sheet.png"));
}

} // namespace
} // namespace q40::test
