// The print layouts of MMC 720-739, from filled sheets through the print window.
#include "common/pdf_text.h"
#include "common/sheet_harness.h"
#include "platform/grid/grid_model.h"
#include "print/preview_document.h"
#include "print/ui/frm_print.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace q40::test {
namespace {

// Fixture for reading printed text back. printed() opens the print window on the current sheet and
// returns the paragraphs of its preview document, so a test can compare whole lines, padding
// included.
class PrintLayouts : public SheetHarness {
protected:
    // The print window goes before the base class tears down the rest. A test may already have
    // deleted its window, so this relies on CurrentPrintWindow() giving null once the window is
    // gone.
    void TearDown() override
    {
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        SheetHarness::TearDown();
    }
    // An earlier window is deleted first, so a second call in one test reads a fresh preview of
    // the sheet as it stands now. With no window it records a failure and returns an empty list;
    // callers assert the size before they index the lines.
    QStringList printed()
    {
        if (FrmPrint* old = CurrentPrintWindow())
            delete old;
        sheet()->showPrintWindow();
        FrmPrint* window = CurrentPrintWindow();
        EXPECT_NE(window, nullptr);
        return window ? window->session().document().paragraphs() : QStringList();
    }
    static QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }
};

// MMC 724: the group, then a line per shown port with the items of the shown columns.
TEST_F(PrintLayouts, NumberPlanPrintsTheGroupsPorts)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    // Only this station has a second number: 302 must appear under Tenant 2, while station 201
    // leaves that field as blanks of the same width.
    addStation(11, 25, QStringLiteral("202"), QStringLiteral("302"));
    ASSERT_NE(open(724), nullptr);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 3) << joined(lines).toStdString();
    EXPECT_EQ(lines[0].toStdString(), "( Group: CABINET-1 )");
    EXPECT_EQ(lines[1].toStdString(), "(  10) Slot:1  Position:11 Device:DLT-8          Tenant 1:201    Tenant 2:       ");
    EXPECT_EQ(lines[2].toStdString(), "(  11) Slot:1  Position:12 Device:DLT-24         Tenant 1:202    Tenant 2:302    ");

    // The feature group's class row widens the device column and leaves out slot and position.
    selectGroup(14);
    const QStringList features = printed();
    ASSERT_GT(features.size(), 1);
    EXPECT_EQ(features[0].toStdString(), "( Group: FEATURE )");
    EXPECT_TRUE(features[1].contains(QStringLiteral("Feature:"))) << features[1].toStdString();
    EXPECT_FALSE(features[1].contains(QStringLiteral("Slot:")));
}

// MMC 722: the station, then four keys a line; keys without a function print blank fields.
TEST_F(PrintLayouts, StationKeysFourToALine)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    addStation(11, 1, QStringLiteral("202"));
    // Key 0 of port 10 holds function 17 with the value 11, which is the port of station 202. The
    // sheet counts keys from 1 and shows the number instead of the port, hence "[ 1] DSS 202".
    putRecord(QStringLiteral("722"), {{0, 10}, {1, 0}, {2, 17}, {3, 11}});
    ASSERT_NE(open(722), nullptr);
    selectGroup(0);
    const QStringList lines = printed();
    // The heading plus two lines of four keys, since this phone has eight.
    ASSERT_EQ(lines.size(), 3) << joined(lines).toStdString();
    EXPECT_EQ(lines[0].toStdString(), "( Station: 201 )");
    EXPECT_EQ(lines[1].toStdString(), "  [ 1] DSS 202         [ 2]                 [ 3]                 [ 4]                 ");
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("  [ 5] ")));
}

// The packed layouts: n items a line, a last partial line.
TEST_F(PrintLayouts, TenantOptionsThreeToALine)
{
    useFile({.country = 0});
    ASSERT_NE(open(725), nullptr);
    // The 22 items at three a line fill seven lines and leave one item for an eighth; the name
    // line makes nine.
    const QStringList lines = printed();
    // Row 12 first, then the 22 other shown rows (country 0 hides 18 and 19).
    ASSERT_EQ(lines.size(), 1 + 8) << joined(lines).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Tenant Name        : ")));
    // Each name is padded to 19 characters and each value to 9, so the blanks at the end of the
    // line belong to the expected text.
    EXPECT_EQ(lines[1].toStdString(), "Dial Mode          : On       Operator Group     : 1        Night Service      : Off      ");
}

TEST_F(PrintLayouts, NumberListSkipsEmptyEntries)
{
    useFile();
    putRecord(QStringLiteral("728"), {{0, 0}, {1, QStringLiteral("0312")}, {2, QStringLiteral("Office")}});
    // Entry 2 prints as number 3, and entry 1, which has no record, gets no line. An empty name
    // does not drop an entry that has a number.
    putRecord(QStringLiteral("728"), {{0, 2}, {1, QStringLiteral("0313")}, {2, QString()}});
    ASSERT_NE(open(728), nullptr);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 2) << joined(lines).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("(   1) Number: 0312")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("(   3) Number: 0313")));
}

// MMC 736 and 737 hold what is typed into them and print it; nothing is saved.
TEST_F(PrintLayouts, PrintOnlySheets)
{
    useFile();
    for (const int mmc : {736, 737}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        ASSERT_TRUE(type(1, 1, QStringLiteral("12")));
        ASSERT_TRUE(save());
        const QStringList lines = printed();
        ASSERT_EQ(lines.size(), 8) << joined(lines).toStdString();
        // Both labels are equally long, so the rest of the line is the same for the two sheets.
        // The typed 12 comes back in the Key field.
        const std::string first = mmc == 736 ? "Station: 1       " : "Key Set: 1       ";
        EXPECT_EQ(lines[0].toStdString(), first + "Key: 12      Function:         Value:         ");
        delete CurrentPrintWindow();
        closeSheet();
    }
}

// MMC 724 and 722 in a PDF: the text holds the lines of the preview.
TEST_F(PrintLayouts, PdfHoldsTheLines)
{
    useFile();
    addStation(10, 1, QStringLiteral("201"));
    putRecord(QStringLiteral("722"), {{0, 10}, {1, 0}, {2, 3}, {3, -1}});
    for (const int mmc : {724, 722}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        const QStringList lines = printed();
        // The first line is only the group or station heading; the comparison below needs the
        // first data line after it.
        ASSERT_GT(lines.size(), 1);
        FrmPrint* window = CurrentPrintWindow();
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("mmc%1.pdf").arg(mmc));
        // The answer to the file dialog has to be queued before the click that asks for it.
        dialogs_.queueSaveFile(path);
        window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        const QString text = PdfText(path);
        // Text taken out of a PDF need not keep the column padding, so each run of white space
        // becomes one blank on both sides: "Slot:1  Position:11" is compared as "Slot:1
        // Position:11".
        const auto squeezed = [](QString t) { return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); };
        EXPECT_TRUE(squeezed(text).contains(squeezed(lines[1]).trimmed())) << text.toStdString();
        // Pictures are written only when the environment variable names a directory, and no check
        // depends on them. The short waits let the resize be handled before the window is grabbed.
        if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
            window->resize(900, 700);
            QTest::qWait(50);
            window->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1_preview.png").arg(mmc)));
            sheet()->resize(900, 600);
            QTest::qWait(50);
            sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1_sheet.png").arg(mmc)));
        }
        delete window;
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
