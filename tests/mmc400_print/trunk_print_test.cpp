// The print layouts of the trunk sheets: on grids shaped as their sheets (the layouts read the
// print copy of the grid only), and from filled sheets through the print window.
#include "common/pdf_text.h"
#include "common/print_grid.h"
#include "mmc/400/print_400.h"
#include "mmc400/trunk_fixture.h"
#include "print/ui/frm_print.h"
#include <QDir>
#include <QFile>

namespace q40::test {
namespace {

// Port rows: port p, station `stations[i]`, then the values.
std::vector<QStringList> portRows(const QStringList& headings, const QStringList& stations, const QStringList& values)
{
    // The heading row comes first, so station i lands in grid row i + 1. The two fixed headings
    // plus the given ones set the number of columns, and `values` needs one text for each given
    // heading.
    std::vector<QStringList> rows{QStringList{"Port", "Trunk"} + headings};
    // Ports count up from 48, so nine stations take ports 48 to 56. Each row gets the same values,
    // so only the station tells the printed items apart.
    for (int i = 0; i < stations.size(); ++i)
        rows.push_back(QStringList{QString::number(48 + i), stations[i]} + values);
    return rows;
}

// Station numbers follow on from 701, so stations(9) gives 701 to 709. A case can then show by the
// last number where a line breaks.
QStringList stations(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::number(701 + i);
    return list;
}

// One grid and the lines its layout has to give. The members are filled by position, so a case
// that hides columns must also write out fixedRows, as the 400 case does with 1 and {6}.
struct LayoutCase {
    const char* name;
    int mmc;
    // Heading rows come first, as many as fixedRows says, then one row per port or pair.
    std::vector<QStringList> rows;
    // What the layout gets besides the grid, such as the group text in a title line. Cases that
    // need none of it leave it as {}.
    PrintSheet sheet;
    QStringList expected;
    int fixedRows = 1;
    // Grid column numbers counted from 0, with Port and Trunk included. In the 400 case column 6
    // is therefore the fifth option, "Hidden".
    std::vector<int> hiddenCols = {};
};

// Adds to the sheet fixture a way to run a layout on a hand-made grid, with no sheet open. The
// tests below use either this way or the real sheet and print window.
class TrunkPrint : public TrunkSheetTest {
protected:
    QStringList printedFrom(const LayoutCase& c)
    {
        GridModel grid;
        // These sheets have a second station beside the trunk, so Port, Trunk and Second are fixed
        // and the values start at column 3. On the others the values start at column 2.
        const bool pairs = c.mmc == 425 || c.mmc == 426 || c.mmc == 427 || c.mmc == 4251;
        ShapeGrid(grid, c.fixedRows, pairs ? 3 : 2, c.rows, 1000);
        // A column counts as left out when its width is 0. This has to follow ShapeGrid, which
        // gives the grid its columns.
        for (const int col : c.hiddenCols)
            grid.setColWidth(col, 0);
        return LayoutLines(&PrintDataOfMmc_400, c.mmc, grid, c.sheet);
    }
};

// The layout picks the columns to print by the index caption, not by the text: with the same grid
// and the same "Trunk Flags", page 2 prints six items and page 7 only the title.
PrintSheet pageOf409(int page)
{
    PrintSheet sheet;
    sheet.groupLabel = QStringLiteral("Page");
    sheet.groupText = QStringLiteral("Trunk Flags");
    sheet.groupIndexCaption = QString::number(page);
    return sheet;
}

// The text 5 ends up in the heading as the entry number. The label stays unset, so the word
// "Entry" in the expected lines cannot come from this sheet.
PrintSheet entryOf426()
{
    PrintSheet sheet;
    sheet.groupText = QStringLiteral("5");
    return sheet;
}

// A 409 grid with 33 columns and one port, in which only columns 15 to 20 carry flags for page 2.
// The other value columns hold "x", which would show up in the printed line if the layout read a
// wrong column.
std::vector<QStringList> page2Of409()
{
    std::vector<QStringList> rows(2);
    rows[0] << "Port" << "Trunk";
    rows[1] << "48" << "701";
    for (int c = 2; c <= 32; ++c) {
        // From column 15 on the headings repeat 1 to 6: column 15 gives 1, column 20 gives 6 and
        // column 21 gives 1 again.
        rows[0] << (c >= 15 ? QString::number((c - 15) % 6 + 1) : QStringLiteral("T%1").arg(c));
        // Column 17 is item 3 and stays empty. The expected line keeps its place with blanks, so
        // items 4 to 6 do not move up.
        rows[1] << (c >= 15 && c <= 20 ? (c == 17 ? QString() : QStringLiteral("ON")) : QStringLiteral("x"));
    }
    return rows;
}

TEST_F(TrunkPrint, LayoutsLineUpTheirItems)
{
    useFile();   // the titles some layouts print come from the reference database
    // In 426 two items share a line, and the item counter is not reset at the next pair. The first
    // pair uses counts 1 to 3: Name and Type fill a line and Target starts another. The second
    // pair's Name is then count 4 and closes its line at once, so it stands alone, while Type and
    // Target, 5 and 6, share the next line.
    const LayoutCase cases[] = {
        {"434: nine ports give lines of seven and two", 434, portRows({"Gain"}, stations(9), {"3"}), {}, {S("(~701)~3~~~~(~702)~3~~~~(~703)~3~~~~(~704)~3~~~~(~705)~3~~~~(~706)~3~~~~(~707)~3~~~~"), S("(~708)~3~~~~(~709)~3~~~~")}},
        {"401: ten ports give two full lines and nothing more", 401, portRows({"Direction"}, stations(10), {"BOTH WAY"}), {}, {S("(~701)~BOTH~WAY~~~(~702)~BOTH~WAY~~~(~703)~BOTH~WAY~~~(~704)~BOTH~WAY~~~(~705)~BOTH~WAY~~~"), S("(~706)~BOTH~WAY~~~(~707)~BOTH~WAY~~~(~708)~BOTH~WAY~~~(~709)~BOTH~WAY~~~(~710)~BOTH~WAY~~~")}},
        {"417: five ports, two a line, the last one followed by six blanks", 417, portRows({"In", "Out"}, stations(5), {"NONE", "LOCAL"}), {}, {S("(~701)~In:~NONE~~~~Out:~LOCAL~~~~~~~~~(~702)~In:~NONE~~~~Out:~LOCAL~~~"), S("(~703)~In:~NONE~~~~Out:~LOCAL~~~~~~~~~(~704)~In:~NONE~~~~Out:~LOCAL~~~"), S("(~705)~In:~NONE~~~~Out:~LOCAL~~~~~~~~~")}},
        {"400: four shown options give a second line of one", 400, portRows({"Hold Tone", "A Label Of Twenty Ch", "Answer", "Release", "Hidden"}, {"201"}, {"ON", "OFF", "NONE", "ON", "OFF"}), {}, {S("(~201)~Hold~Tone~~~~~~~~~:~ON~~~~~~A~Label~Of~Twenty~Ch:~OFF~~~Answer~~~~~~~~~~~~:~NONE~~~~"), S("~~~~~~~Release~~~~~~~~~~~:~ON~~~~~~")}, 1, {6}},
        {"403: the options numbered from 1", 403, portRows({"Dial", "Tone"}, {"7"}, {"ON", "OFF"}), {}, {S("(~~~7)~1:~ON~~~~~~2:~OFF~~~~~")}},
        {"409 page 2: six items on the one line of a port", 409, page2Of409(), pageOf409(2), {S("(~Page:~Trunk~Flags~)"), S("(~701)~1:~ON~~~~~~~~~2:~ON~~~~~~~~~3:~~~~~~~~~~~~4:~ON~~~~~~~~~5:~ON~~~~~~~~~6:~ON~~~~~~~~~")}},
        {"409 on another page index: the title alone", 409, page2Of409(), pageOf409(7), {S("(~Page:~Trunk~Flags~)")}},
        {"426: stations right-aligned in the heading, the counter runs on", 426, {{"Port", "Trunk", "Second", "Name", "Type", "Target"}, {"370", "7", "1234", "Night", "GROUP", "601"}, {"380", "8", "9", "Day", "PORT", "702"}}, entryOf426(), {S("(~~~7-1234)~Entry~~:~5"), S("~~~~~~~~~~~~Name~~~~~~:~Night~~~~~~~~~~~~~~~~~~~Type~~~~~~:~GROUP~~~~~~~~~~~~~~~~~~~"), S("~~~~~~~~~~~~Target~~~~:~601~~~~~~~~~~~~~~~~~~~~~"), S("(~~~8-~~~9)~Entry~~:~5"), S("~~~~~~~~~~~~Name~~~~~~:~Day~~~~~~~~~~~~~~~~~~~~~"), S("~~~~~~~~~~~~Type~~~~~~:~PORT~~~~~~~~~~~~~~~~~~~~Target~~~~:~702~~~~~~~~~~~~~~~~~~~~~")}},
        {"426: a name as long as its width gets no blank, and the line grows", 426, {{"Port", "Trunk", "Second", "Name", "Type", "Target"}, {"370", "7", "1234", "Reception 01 Day Mode 24", "GROUP", "601"}}, entryOf426(), {S("(~~~7-1234)~Entry~~:~5"), S("~~~~~~~~~~~~Name~~~~~~:~Reception~01~Day~Mode~24Type~~~~~~:~GROUP~~~~~~~~~~~~~~~~~~~"), S("~~~~~~~~~~~~Target~~~~:~601~~~~~~~~~~~~~~~~~~~~~")}},
        {"427: one line per pair", 427, {{"Port", "Trunk", "Second", "Wiring"}, {"370", "12", "345", "4 WIRE"}}, {}, {S("(~~12-~345)~4~WIRE")}},
        {"439: no lines", 439, portRows({"Value"}, {"201"}, {"1"}), {}, {}},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports each layout that differs,
    // with its case name.
    for (const LayoutCase& c : cases)
        EXPECT_EQ(printedFrom(c), c.expected) << c.name;
}

// The headings of 425 (and 4251) stand on the left of their fields; 413 labels its columns
// with two titles each.
TEST_F(TrunkPrint, LabelsComeFromTheTitlesOfTheMmc)
{
    useFile();
    // The expected lines stay empty because this case is not compared whole: the heading's words
    // come from the reference database, and the checks below look only at both ends of the line.
    const LayoutCase pair{"425", 425, {{"Port", "Trunk", "Second", "Option"}, {"370", "12", "345", "ON"}}, {}, {}};
    const QStringList lines = printedFrom(pair);
    // Stops the test here if the count is wrong, since lines[0] is read next.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("( "))) << lines[0].toStdString();
    // Both numbers are left-aligned in four places and a blank stands before the bracket: 12 takes
    // two blanks, 345 takes one and the blank makes two. MMC 427 aligns the same numbers to the
    // right.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(": 12  -345  ) "))) << lines[0].toStdString();

    // The grid headings are only "a" and "b" and must not be printed. The labels expected below
    // can therefore come from nowhere but the titles of the MMC.
    const LayoutCase callerId{"413", 413, portRows({"a", "b"}, {"701"}, {"ON", "LOCAL"}), {}, {}};
    EXPECT_EQ(printedFrom(callerId), QStringList{S("(~701)~Caller~ID~Send~:~ON~~~~Name~Display~Mode:~LOCAL~")});
}

// From the sheets through the print window: MMC 401 packs its trunks five to a line, MMC 409
// prints the page on the screen, MMC 425 heads each pair, in the preview and in a PDF alike.
TEST_F(TrunkPrint, SheetsPrintThroughThePrintWindow)
{
    useTrunkFile();
    // Has to be stored before the loop opens the 409 sheet, whose PDF is expected to show an ON.
    // The value 0x81 has bits 0 and 7 set.
    putRecord(QStringLiteral("409"), {{0, kTrunkA}, {1, kLoopTrunk}, {30, 0x81}});
    struct Case {
        int mmc;
        // Group to select before printing; -1 leaves the sheet on the group it opens with.
        int page;
        // Compared with the whole first paragraph of the preview, blanks included.
        QString firstLine;
        // Looked for anywhere in the text of the PDF, so it may come from a later line.
        QString inPdf;
    };
    // With five trunks to a line, 701 to 704 and 711 fill the first line of 401. Trunk 712 falls
    // on the second, and finding it in the PDF shows that more than the first line was written.
    const Case cases[] = {
        {401, -1, S("(~701)~BOTH~WAY~~~(~702)~BOTH~WAY~~~(~703)~BOTH~WAY~~~(~704)~BOTH~WAY~~~(~711)~BOTH~WAY~~~"),
         QStringLiteral("( 712) BOTH WAY")},
        {409, 5, QStringLiteral("( Page: Trunk Flags )"), QStringLiteral("( 701) 01: ON")},
        {425, -1, S("(~Trunk~Pair:~701~-702~~)~"), QStringLiteral("Signal Type     : LOOP START")},
        // MMC 433 prints its flag column as MMC 314 does.
        {433, -1, QStringLiteral("( Trunk: 301 )"), QStringLiteral("( 301) ALLOW")},
    };
    for (const Case& c : cases) {
        ASSERT_NE(open(c.mmc), nullptr);
        if (c.page >= 0)
            selectGroup(c.page);
        sheet()->showPrintWindow();
        FrmPrint* window = CurrentPrintWindow();
        ASSERT_NE(window, nullptr);
        const QStringList lines = window->session().document().paragraphs();
        // An empty preview ends the test here, because lines[0] is read next.
        ASSERT_FALSE(lines.isEmpty()) << c.mmc;
        EXPECT_EQ(lines[0], c.firstLine) << c.mmc;
        const QString path = dir_.filePath(QStringLiteral("%1.pdf").arg(c.mmc));
        // The file name must be queued before the click, because saving as PDF asks for it during
        // the click.
        dialogs_.queueSaveFile(path);
        window->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        EXPECT_TRUE(PdfText(path).contains(c.inPdf)) << c.mmc << ": " << PdfText(path).toStdString();
        // For a look at the paper: Q40_SCREENSHOT_DIR=folder keeps the PDF.
        if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty())
            QFile::copy(path, QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1_print.pdf").arg(c.mmc)));
        // The print window goes before its sheet is closed, and each round ends without one, so
        // the next CurrentPrintWindow() cannot return the window of an earlier MMC.
        delete window;
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
