// The print layouts of MMC 200-299, printed from filled sheets: items a line, rows left out by
// the print range, the own layouts; the preview window and its PDF.
#include "common/pdf_text.h"
#include "common/sheet_print.h"
#include "core/settings.h"
#include "mmc200/mmc200_fixture.h"
#include "platform/grid/grid_model.h"
#include "print/preview_document.h"
#include "print/print_context.h"
#include "print/print_registry.h"
#include "print/print_sheet.h"
#include "print/ui/frm_print.h"
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace q40::test {
namespace {

// Expected print lines are written with "~" for each space, so that padding can be counted.
QString S(const char* tildes)
{
    return QString::fromUtf8(tildes).replace(QLatin1Char('~'), QLatin1Char(' '));
}

// Runs a layout directly, without the print window, so that tests can compare the lines exactly,
// padding included.
class Print200 : public Mmc200Fixture {
protected:
    // Stations 201 to 20n on ports 10 to 9 + n.
    void useStationsUpTo(int count)
    {
        // The base set already has 201 to 203, so the loop starts at 3: the first station added is
        // 204 on port 13. A count of 3 or less adds none.
        useStations();
        for (int i = 3; i < count; ++i)
            addStation(kPortA + i, kPhone, QString::number(201 + i));
    }
    // The lines the MMC's layout prints from a copy of the sheet, as the print window takes it;
    // `leftOut` rows get the height 0, as the print range gives them.
    QStringList printLines(const std::vector<int>& leftOut = {})
    {
        // Rows are left out in the copy only; the open sheet keeps its own row heights and can be
        // printed again with other rows.
        GridModel copy;
        CopyPrintGrid(grid(), copy);
        for (const int row : leftOut)
            copy.setRowHeight(row, 0);
        const PrintSheet printed = PrintSheet::from(*sheet(), sheet()->caption());
        print::PreviewDocument document;
        document.startDoc();
        print::PrintContext context(copy, printed, document);
        // The layout is looked up by group but gets the MMC number itself. Without a layout the
        // document is started and ended with nothing in it, and the result is an empty list.
        if (const PrintLayout layout = FindPrintLayout(PrintGroupOf(printed.mmc)))
            layout(context, printed.mmc);
        document.endDoc();
        return document.paragraphs();
    }
    // How many station items each line holds.
    static std::vector<int> itemsPerLine(const QStringList& lines)
    {
        // An item opens with its station number in brackets, so opening brackets are counted; a
        // bracket inside an item's value would count as well.
        std::vector<int> counts;
        for (const QString& line : lines)
            counts.push_back(int(line.count(QLatin1Char('('))));
        return counts;
    }
};

struct PackedCase {
    int mmc;
    int stations;
    std::vector<int> leftOut;       // data rows left out by the print range
    std::vector<int> itemsPerLine;
};
void PrintTo(const PackedCase& c, std::ostream* os) { *os << "MMC " << c.mmc << ", " << c.stations << " stations"; }

class PackedLines : public Print200, public ::testing::WithParamInterface<PackedCase> {};

TEST_P(PackedLines, HoldTheLayoutsItemsALine)
{
    const PackedCase c = GetParam();
    useStationsUpTo(c.stations);
    ASSERT_NE(open(c.mmc), nullptr);
    // One data row for each station is a precondition: the expected counts mean nothing if the
    // sheet lists a different number.
    ASSERT_EQ(grid().rows() - grid().fixedRows(), c.stations);
    std::vector<int> leftOut;
    // The case counts data rows from 0, the grid counts its title rows too: with one title row,
    // data row 1 is grid row 2.
    for (const int i : c.leftOut)
        leftOut.push_back(grid().fixedRows() + i);
    EXPECT_EQ(itemsPerLine(printLines(leftOut)), c.itemsPerLine);
}

// Six stations at four a line give 4 and 2. With data rows 1 and 4 left out, the remaining four
// close up into one line; if gaps were kept, they would split into 3 and 1.
INSTANTIATE_TEST_SUITE_P(Mmc208And221, PackedLines,
                         ::testing::Values(PackedCase{208, 6, {}, {4, 2}}, PackedCase{208, 6, {1, 4}, {4}},
                                           PackedCase{221, 5, {}, {3, 2}}, PackedCase{205, 7, {}, {6, 1}},
                                           PackedCase{207, 5, {}, {5}}));

TEST_F(Print200, StationItemsArePaddedToTheirWidths)
{
    useStations();
    emptyTable(205);
    putRecord(QStringLiteral("205"), {{0, kPortA}, {1, kPortB}});
    ASSERT_NE(open(205), nullptr);
    // The station number takes four places and the value eight, so an item is 15 characters wide
    // whether or not it has a value. The last item keeps its padding too.
    EXPECT_EQ(printLines(), QStringList{S("(~201)~202~~~~~(~202)~~~~~~~~~(~203)~~~~~~~~~")});
    ASSERT_NE(open(221), nullptr);
    EXPECT_EQ(printLines(), QStringList{S("(~201)~NORMAL~~~~~~~~~~~~~~~(~202)~NORMAL~~~~~~~~~~~~~~~(~203)~NORMAL~~~~~~~~~~~~~~~")});
}

TEST_F(Print200, OperatorListWithEveryRowLeftOutPrintsOneEmptyLine)
{
    useStations();
    ASSERT_NE(open(214), nullptr);
    // These are grid rows, so the entries start at 1. With nothing left to print the layout still
    // ends its line, which gives one empty line and not an empty list.
    EXPECT_EQ(printLines({1, 2, 3, 4, 5, 6}), QStringList{QString()});
    EXPECT_EQ(printLines({3, 4, 5, 6}), QStringList{S("1:~~~~~~~~~2:~~~~~~~~~")});
}

TEST_F(Print200, OwnLayouts)
{
    useStations();
    struct Case {
        int mmc;
        QStringList lines;
    };
    // The tables are emptied before the records go in, so stations and fields not named below
    // print their defaults or blanks.
    for (const int mmc : {202, 203, 209, 210, 211, 212, 224})
        emptyTable(mmc);
    putRecord(QStringLiteral("203"), {{0, kPortB}, {1, 0}});
    putRecord(QStringLiteral("209"), {{0, kPortA}, {1, kPortC}, {2, 1}});
    putRecord(QStringLiteral("212"), {{0, kPortA}, {1, kPortB}, {7, "Lobby"}});
    // The stored number 0 prints as 1 and 2000 prints as "ALL"; the first and third stations are
    // not given and print empty.
    putRecord(QStringLiteral("224"), {{0, 0}, {4, 0}, {3, 2000}});
    const Case cases[] = {
        {203, {S("Operator~Station:~202")}},
        {209, {S("(~201)~Busy~Station:~203~~~~~Busy~Option:~CAMP~ON"), S("(~202)~Busy~Station:~~~~~~Busy~Option:~BUSY~TONE"), S("(~203)~Busy~Station:~~~~~~Busy~Option:~BUSY~TONE")}},
        {211, {S("(~201)~1:~~~~~~~~~2:~~~~~~~~~3:~~~~~~~~~4:~~~~~~~~~5:~~~~~~~~~6:~~~~~~~~~"), S("(~202)~1:~~~~~~~~~2:~~~~~~~~~3:~~~~~~~~~4:~~~~~~~~~5:~~~~~~~~~6:~~~~~~~~~"), S("(~203)~1:~~~~~~~~~2:~~~~~~~~~3:~~~~~~~~~4:~~~~~~~~~5:~~~~~~~~~6:~~~~~~~~~")}},
        {224, {S("Number~~~~~~~~:~1"), S("First~Station~:~"), S("Second~Station:~ALL"), S("Third~Station~:~")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmc);
        ASSERT_NE(open(c.mmc), nullptr);
        EXPECT_EQ(printLines(), c.lines);
    }
    ASSERT_NE(open(212), nullptr);
    // Asking for the first line this way gives an empty text when nothing was printed, so the
    // comparison fails without reading past the list.
    EXPECT_EQ(printLines().value(0), S("(~201)~Lobby~~~~~~~~~~~~~~~1:~202~~~~2:~~~~~~~~3:~~~~~~~~4:~~~~~~~~5:~~~~~~~~6:~~~~~~~~"));
    ASSERT_NE(open(210), nullptr);
    EXPECT_EQ(printLines().value(0), S("Auto~Answer~~~~~:~OFF~~~~~~~Call~Waiting~~~~:~ON~~~~~~~~Camp~On~~~~~~~~~:~ON~~~~~~~~"));
    // Six visible texts print three to a line in row order, and the hidden rows leave no gap
    // between them.
    ASSERT_NE(open(202), nullptr);
    // The hidden rows (hotel name, reserved) are left out.
    EXPECT_EQ(printLines(), (QStringList{S("Tenant~Name~~:~TENANT~~~Short~Name~~~:~TNT~~~~~~Operator~Name:~OPERATOR~"),
                                         S("Day~Greeting~:~GOOD~DAY~Wireless~Name:~WIRELESS~Night~Greeting:~GOOD~NIGHT")}));
}

TEST_F(Print200, NumbersWithoutALayoutPrintNothing)
{
    useStations();
    for (const int mmc : {201, 213, 215, 216, 220}) {
        SCOPED_TRACE(mmc);
        ASSERT_NE(open(mmc), nullptr);
        // The list must be empty, without even the blank line that a layout with no rows left
        // prints.
        EXPECT_TRUE(printLines().isEmpty());
    }
}

// ---- the print window, its preview and its PDF

struct WindowCase {
    int mmc;
    // Squeezing lets one expected text serve both the preview and the PDF, where the spacing can
    // differ; padding is checked by the tests above.
    QStringList lines;   // blanks squeezed
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class PrintWindow : public Print200, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override
    {
        Print200::SetUp();
        // The default settings must be written before they are loaded, so the print window starts
        // from known options.
        SetDefaultSettings();
        LoadOptionSettings();
    }
    void TearDown() override
    {
        // The window is still open when the test body ends, also after a failed assertion. It is
        // deleted before the base class takes down what it was opened from; there is none if the
        // test stopped earlier.
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        Print200::TearDown();
    }
};

TEST_P(PrintWindow, PreviewsAndWritesThePdf)
{
    const WindowCase c = GetParam();
    useStations();
    emptyTable(204);
    emptyTable(219);
    putRecord(QStringLiteral("204"), {{0, kPortB}, {1, 1}});
    // Mode 3 prints as "TIME RANGES" and "845" as 8:45 without a leading zero. Fields 4 and 5 make
    // range 1 and fields 8 and 9 range 3; fields 6 and 7 are not given, so range 2 prints without
    // times.
    putRecord(QStringLiteral("219"), {{0, 0}, {1, 3}, {2, "845"}, {3, "07"}, {4, "0800"}, {5, "1200"}, {8, "1300"}, {9, "1730"}});
    FrmChild* shown = open(c.mmc);
    ASSERT_NE(shown, nullptr);
    shown->showPrintWindow();
    FrmPrint* window = CurrentPrintWindow();
    ASSERT_NE(window, nullptr);
    QStringList lines;
    for (const QString& line : window->session().document().paragraphs())
        lines << Squeezed(line);
    EXPECT_EQ(lines, c.lines);

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the preview.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        window->resize(900, 700);
        QTest::qWait(50);
        window->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1_preview.png").arg(c.mmc)));
    }

    const QString path = QDir(dir_.path()).filePath(QStringLiteral("sheet.pdf"));
    // The file name is queued before the click, so that the save dialog has its answer ready when
    // the menu item asks for it.
    dialogs_.queueSaveFile(path);
    window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
    ASSERT_TRUE(QFile::exists(path));
    const QString text = Squeezed(PdfText(path));
    // Each line is searched for within the text, as the PDF also holds the page footer.
    for (const QString& line : c.lines)
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n"
                                         << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << "the footer";
}

INSTANTIATE_TEST_SUITE_P(
    Mmc204And219, PrintWindow,
    ::testing::Values(WindowCase{204, {"( 201) NORMAL RING ( 202) DISTINCT 1 ( 203) NORMAL RING"}},
                      WindowCase{219, {"Mode : TIME RANGES", "FIXED TIME : (8:45)", "INTERVAL : 07", "TIME RANGES : [1](08:00) - (12:00) [2]( : ) - ( : ) [3](13:00) - (17:30)"}}));

} // namespace
} // namespace q40::test
