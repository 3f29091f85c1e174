// The print layouts of the station sheets, from filled sheets through the print window.
#include "common/pdf_text.h"
#include "common/sheet_harness.h"
#include "mmc/300/group_300.h"
#include "platform/grid/grid_model.h"
#include "print/preview_document.h"
#include "print/print_context.h"
#include "print/print_sheet.h"
#include "print/ui/frm_print.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace q40::test {
namespace {

// Station numbers run alongside the ports: port 10 is 201, port 11 is 202 and port 12 is 203,
// which is how stored ports are matched to printed numbers below.
constexpr int kFirstPort = 10;

class PrintLayouts : public SheetHarness {
protected:
    // A test may end, or stop at a failed ASSERT, with its print window still open, so the window
    // is deleted before the base class takes down its own part.
    void TearDown() override
    {
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        SheetHarness::TearDown();
    }
    void numberStations(int count)
    {
        // The file is set up here, so tests call this before putRecord and open.
        useFile();
        for (int i = 0; i < count; ++i)
            addStation(kFirstPort + i, 1, QString::number(201 + i));
    }
    // The document the print window builds from the sheet in front.
    QStringList printed()
    {
        // With the previous window gone, the one found after the call can only be the one just
        // built, and a second print in the same test cannot read old lines.
        if (FrmPrint* old = CurrentPrintWindow())
            delete old;
        // The window is built from the sheet as it stands, so hidden columns and the selected
        // entry must be set before this call.
        sheet()->showPrintWindow();
        FrmPrint* window = CurrentPrintWindow();
        // ASSERT_NE needs a void function, so a missing window is recorded here and an empty list
        // returned, which the callers' own checks then reject.
        EXPECT_NE(window, nullptr);
        return window ? window->session().document().paragraphs() : QStringList();
    }
    // Hides all but the first `shown` data columns, as the range selection does.
    void showColumns(int shown)
    {
        // Width 0 is what hides a column. With two fixed columns, showing 7 keeps columns 2 to 8
        // and hides the rest.
        for (int col = grid().fixedCols() + shown; col < grid().cols(); ++col)
            grid().setColWidth(col, 0);
    }
};

// MMC 300: three options a line, the later lines of a row under the first item.
TEST_F(PrintLayouts, StationOptionsThreeToALine)
{
    numberStations(1);
    ASSERT_NE(open(300), nullptr);
    showColumns(7);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
    // Items are padded to a fixed width, so the trailing spaces are part of the expected text.
    EXPECT_EQ(lines[0].toStdString(), "( 201) Auto Answer      : Off    Call Waiting     : On     Do Not Disturb   : On     ");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("       Forward Allowed  : ")));
    EXPECT_EQ(lines[2].toStdString(), "       Key Tone         : Off    ");
}

// Packed lists: the items of the shown rows, n to a line, a last partial line.
struct PackedCase {
    int mmc;
    // The number of stations created, one item each: 7 stations at three to a line give 3, 3 and
    // 1.
    int rows;
    QList<int> itemsPerLine;
};
void PrintTo(const PackedCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class PackedLists : public PrintLayouts, public ::testing::WithParamInterface<PackedCase> {};

TEST_P(PackedLists, FillLinesInTurn)
{
    const PackedCase c = GetParam();
    numberStations(c.rows);
    ASSERT_NE(open(c.mmc), nullptr);
    const QStringList lines = printed();
    QList<int> items;
    // Each item carries its number in parentheses, as in "( 201)", so counting the closing ones
    // counts the items on the line.
    for (const QString& line : lines)
        items << int(line.count(QLatin1Char(')')));
    EXPECT_EQ(items, c.itemsPerLine) << lines.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sheets, PackedLists,
                         ::testing::Values(PackedCase{305, 7, {3, 3, 1}}, PackedCase{302, 15, {7, 7, 1}},
                                           PackedCase{310, 9, {8, 1}}, PackedCase{326, 5, {5}}),
                         [](const ::testing::TestParamInfo<PackedCase>& info) {
                             // The name holds only the MMC, so a second case for the same MMC
                             // would need more in it: test names must be unique.
                             return "Mmc" + std::to_string(info.param.mmc);
                         });

// MMC 306: the secretary and the text as one entry.
TEST_F(PrintLayouts, SecretaryAndTextAsOneEntry)
{
    numberStations(2);
    // A four-digit number on port 40, so the entry shows that the stored port is printed as its
    // station number.
    addStation(40, 1, QStringLiteral("2011"));
    putRecord(QStringLiteral("306"), {{0, kFirstPort}, {1, 40}, {2, QStringLiteral("AB")}});
    // Port -1 is no secretary: the entry is then the text alone, without the dash.
    putRecord(QStringLiteral("306"), {{0, kFirstPort + 1}, {1, -1}, {2, QStringLiteral("CD")}});
    ASSERT_NE(open(306), nullptr);
    const QStringList lines = printed();
    ASSERT_FALSE(lines.isEmpty());
    // "2011-AB" has 7 characters, and 28 spaces follow, so the next item starts 35 characters
    // after the entry does.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("( 201) 2011-AB") + QString(28, QLatin1Char(' ')) + QStringLiteral("( 202) CD")))
        << lines[0].toStdString();
}

// MMC 321: two table texts a line, the second line indented 7 spaces.
TEST_F(PrintLayouts, TableTextsTwoToALine)
{
    numberStations(1);
    ASSERT_NE(open(321), nullptr);
    // Three texts leave a partial second line, which starts with table 3.
    showColumns(3);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("( 201) Table 1: ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("       Table 3: ")));
}

// MMC 303: one line a group, only rows with a leader.
TEST_F(PrintLayouts, OneLineAGroup)
{
    numberStations(3);
    putRecord(QStringLiteral("303"), {{0, kFirstPort}, {1, kFirstPort + 2}, {2, -1}, {3, -1}, {4, -1}});
    ASSERT_NE(open(303), nullptr);
    const QStringList lines = printed();
    // The sheet's empty slot rows have no leader and add no lines.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].toStdString(), "Leader: 201   Member 1: 203   Member 2:       Member 3:       Member 4:       ");
}

// MMC 304 and 314: the entry heading, then two (304) or six (314) rows a line.
TEST_F(PrintLayouts, FlagMatricesUnderTheirEntry)
{
    useFile();
    ASSERT_NE(open(304), nullptr);
    selectGroup(2);
    QStringList lines = printed();
    // Rows 301 to 500 are 200, two to a line: 100 lines and the heading.
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines[0], QStringLiteral("( Entry: 3 )"));
    EXPECT_EQ(lines[1].toStdString(), "(301) Outgoing: Allow  Incoming: Allow       (302) Outgoing: Allow  Incoming: Allow       ");
    closeSheet();

    ASSERT_NE(open(314), nullptr);
    selectGroup(0);
    lines = printed();
    // 300 rows, six to a line, make 50 lines and the heading.
    ASSERT_EQ(lines.size(), 51);
    EXPECT_EQ(lines[0], QStringLiteral("( Entry: 1 )"));
    EXPECT_EQ(lines[1].toStdString(), "(   1) Open   (   2) Open   (   3) Open   (   4) Open   (   5) Open   (   6) Open   ");
}

// MMC 324: a title line per card, then two ports a line.
TEST_F(PrintLayouts, CardGainsCardByCard)
{
    useFile();
    addStation(kFirstPort, 0, QStringLiteral("201"));
    // The card is put into the same cabinet 0 and slot 2 that the record below names; both count
    // from 0 and print from 1, as "Cabinet: 1  Slot: 3".
    execute(QStringLiteral("UPDATE 806 SET card_id = 59 WHERE cabinet_no = 0 AND slot_no = 2"));
    putRecord(QStringLiteral("324"), {{0, 0}, {1, 2}, {2, 1}, {6, 1200}});
    ASSERT_NE(open(324), nullptr);
    const QStringList lines = printed();
    // One title line and eight lines of two ports.
    ASSERT_EQ(lines.size(), 9) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines[0].toStdString(), "(Cabinet: 1  Slot: 3 )    Card Option: Enabled");
    EXPECT_EQ(lines[1].toStdString(), "  ( 1) Gain: 1200      Mode: Auto          ( 2) Gain:           Mode: Auto          ");
}

// The layouts of MMC 307, 311, 313, 315, 322 and 323 add nothing.
TEST(PrintLayoutsWithoutCase, AddNothing)
{
    GridModel grid;
    grid.setCols(3);
    grid.setRows(3);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    // The data row is filled so that a layout that did print would have something to add; an empty
    // grid would prove nothing.
    grid.setTextMatrix(1, 1, QStringLiteral("201"));
    grid.setTextMatrix(1, 2, QStringLiteral("x"));
    PrintSheet sheet;
    print::PreviewDocument document;
    document.startDoc();
    print::PrintContext context(grid, sheet, document);
    // All six share one document, so a line from any of them fails the check after the loop.
    for (const int mmc : {307, 311, 313, 315, 322, 323})
        PrintDataOfMmc_300(context, mmc);
    EXPECT_TRUE(document.paragraphs().isEmpty());
}

// The preview of MMC 300 and 314 written as a PDF holds the lines.
TEST_F(PrintLayouts, PdfHoldsTheLines)
{
    numberStations(1);
    for (const int mmc : {300, 314}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        if (mmc == 314)
            selectGroup(0);
        const QStringList lines = printed();
        ASSERT_GT(lines.size(), 1);
        FrmPrint* window = CurrentPrintWindow();
        const QString path = QDir(dir_.path()).filePath(QStringLiteral("mmc%1.pdf").arg(mmc));
        // The file name must be queued before the click, which asks for it.
        dialogs_.queueSaveFile(path);
        window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        const QString text = PdfText(path);
        // Text read back from a PDF may be spaced differently from the padded line, so runs of
        // white space are reduced to one space on both sides.
        const auto squeezed = [](QString t) { return t.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")); };
        EXPECT_TRUE(squeezed(text).contains(squeezed(lines[1]).trimmed())) << text.toStdString();

        if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
            window->resize(900, 700);
            QTest::qWait(50);
            window->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1_preview.png").arg(mmc)));
        }
        delete window;
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
