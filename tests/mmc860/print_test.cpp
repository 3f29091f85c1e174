// The print cases of MMC 860-999: from the sheets of a new file (preview and PDF), and over
// small grids for the sheets of what the system sends.
#include "common/pdf_text.h"
#include "core/settings.h"
#include "mmc/860/print_850.h"
#include "mmcapi/mmc_registry.h"
#include "mmc860_fixture.h"
#include "print/preview_document.h"
#include "print/print_context.h"
#include "print/ui/frm_print.h"

namespace q40::test {
namespace {

QString trimmedRight(QString line)
{
    // Trailing blanks come from padded columns and are dropped; leading blanks are kept, because
    // the tests check the indents.
    while (line.endsWith(QLatin1Char(' ')))
        line.chop(1);
    return line;
}

// The lines an MMC prints from a grid whose first row holds the titles.
QStringList printedGrid(int mmc, const std::vector<QStringList>& rows, const QString& group = QString())
{
    // Builds the grid by hand, so a sheet's print can be tested without opening the sheet. The
    // first row sets the number of columns, so there must be at least one row.
    GridModel grid;
    grid.setRows(int(rows.size()));
    grid.setCols(int(rows.front().size()));
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    // A row shorter than the titles is allowed: value() gives an empty text past its end.
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setTextMatrix(r, c, rows[std::size_t(r)].value(c));
    PrintSheet sheet;
    sheet.mmc = mmc;
    sheet.groupLabel = QStringLiteral("List");
    sheet.groupText = group;
    print::PreviewDocument document;
    document.startDoc();
    print::PrintContext context(grid, sheet, document);
    PrintDataOfMmc_850(context, mmc);
    QStringList lines;
    for (const QString& line : document.paragraphs())
        lines << trimmedRight(line);
    return lines;
}

class PrintSystemSheets : public Mmc860 {
protected:
    void SetUp() override
    {
        // Default settings are put in place and loaded for each test, so the printed lines do not
        // depend on what an earlier test left.
        Mmc860::SetUp();
        SetDefaultSettings();
        LoadOptionSettings();
    }
    void TearDown() override
    {
        // A test that printed from a sheet leaves its print window open; it is removed before the
        // base fixture takes down the rest. The tests over a bare grid open none, hence the check.
        if (FrmPrint* window = CurrentPrintWindow())
            delete window;
        Mmc860::TearDown();
    }
    QStringList printed()
    {
        sheet()->showPrintWindow();
        FrmPrint* window = CurrentPrintWindow();
        // Without a window the list stays empty, and the caller's check of the lines fails instead
        // of a null pointer being used.
        if (!window)
            return {};
        QStringList lines;
        for (const QString& line : window->session().document().paragraphs())
            lines << trimmedRight(line);
        return lines;
    }
    QString printedPdf()
    {
        // Works on the window that printed() opened, so printed() has to run first. The path is
        // queued before the click because the save asks for it while the click is handled.
        const QString path = dir_.filePath(QStringLiteral("sheet.pdf"));
        dialogs_.queueSaveFile(path);
        CurrentPrintWindow()->mnuPrint1_Click(FrmPrint::ItemSavePdf);
        return PdfText(path);
    }
};

TEST_F(PrintSystemSheets, NodesPrintTenColumnsOnFiveLines)
{
    useFile();
    // Code "12" is two characters long, which field 22 repeats; 1 in field 21 is the link
    // "Primary" and fields 2 to 5 are the address 10.0.0.1.
    putRecord("863", {{0, 0}, {1, "12"}, {2, 10}, {3, 0}, {4, 0}, {5, 1}, {18, "Hub"}, {21, 1}, {22, 2}});
    ASSERT_NE(open(863), nullptr);
    const QStringList lines = printed();
    ASSERT_EQ(lines.size(), 5) << "rows without a code or an address are not printed";
    // Builds a column as it is printed: the title filled to 10, then the value filled to 25.
    // leftJustified does not cut, so "Code Length" with its 11 characters pushes its value one
    // place on.
    const auto item = [](const QString& title, const QString& value) {
        return title.leftJustified(10) + QStringLiteral(": ") + value.leftJustified(25);
    };
    // "(   1) " is seven characters wide, and the further lines of the node are indented by the
    // same seven. The expected text is trimmed because printed() trims too.
    EXPECT_EQ(lines[0], trimmedRight(QStringLiteral("(   1) ") + item("Node Code", "12") + item("Address 1", "10.0.0.1")));
    EXPECT_EQ(lines[2], trimmedRight(QString(7, QLatin1Char(' ')) + item("Address 4", "") + item("Node Name", "Hub")));
    EXPECT_EQ(lines[4], QString(7, QLatin1Char(' ')) + item("Link", "Primary") + QStringLiteral("Code Length: 2"))
        << "a title longer than 10 is kept whole";
    const QString pdf = printedPdf();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Node Code : 12"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Node Name : Hub")));
}

TEST_F(PrintSystemSheets, OptionsPrintTheShownRowsInTheirSortedOrder)
{
    useFile();
    putRecord("860", {{0, 1}});
    ASSERT_NE(open(860), nullptr);
    const QStringList lines = printed();
    EXPECT_EQ(lines.size(), 41) << "the three Reserved rows are not printed";
    ASSERT_FALSE(lines.isEmpty());
    // The 1 in field 0 prints as "On". It stands first by its title, not by a number, as the sheet
    // sorts its rows.
    EXPECT_EQ(lines[0], QStringLiteral("Account Code Forced").leftJustified(50) + QStringLiteral(": On"));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("Reserved")));
}

TEST_F(PrintSystemSheets, TimersPrintInSecondsWithoutTheHiddenRow)
{
    useFile();
    ASSERT_NE(open(902), nullptr);
    const QStringList lines = printed();
    // Twenty timers less the hidden one of row 8.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], QStringLiteral("Timer 1").leftJustified(21) + QStringLiteral(": 0    (sec)"));
    EXPECT_EQ(lines[7], QStringLiteral("Timer 9").leftJustified(21) + QStringLiteral(": 5    (sec)"));
}

TEST_F(PrintSystemSheets, CardSettingsAndPortOptionsPrintNoLine)
{
    // Both grids hold data, so the empty result comes from the MMCs' own print and not from an
    // empty sheet.
    EXPECT_TRUE(printedGrid(862, {{"Cabinet", "1"}, {"Slot", "2"}, {"Card Option", "On"}}).isEmpty());
    EXPECT_TRUE(printedGrid(890, {{"Port", "Station", "Option"}, {"16", "201", "Normal"}}).isEmpty());
}

// The frame prints what the MMC's description holds for it, and only that: a layout, a
// procedure, nothing, or the 830-849 frame's print, which is not its own.
TEST_F(PrintSystemSheets, TheFramePrintsTheMmcsOwnPrintFromItsDescription)
{
    using namespace print830;
    constexpr int kUnusedMmc = 898;
    const std::vector<QStringList> rows = {{"Name", "Value"}, {"A", "1"}, {"B", "2"}};
    // Pairs a print with the lines it must give for the same grid. The layout runs once for a data
    // row and skips the titles, giving "A=1" and "B=2"; the procedure runs once for the sheet and
    // prints the number handed to it.
    const struct {
        const char* what;
        MmcPrintLayoutPtr print;
        QStringList lines;
    } cases[] = {
        {"a layout", OwnPrint(print850::Print{Layout{LinePerRow{.line = Join({V(0), Lit("="), V(1)})}}}), {"A=1", "B=2"}},
        {"a procedure", OwnPrint(print850::Print{[](print::PrintContext& p, int mmc) {
             p.line = QString::number(mmc);
             p.handOver();
         }}),
         {"898"}},
        {"nothing", nullptr, {}},
        {"the 830-849 frame's print", OwnPrint(NetPrint{LinePerRow{.line = V(0)}}), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Registers the same number again on each pass, so a case runs with its own description
        // and not with that of the case before.
        RegisterMmc(kUnusedMmc, {.printLayout = c.print});
        EXPECT_EQ(printedGrid(kUnusedMmc, rows), c.lines);
    }
    // The registry outlives the test, so the number is left with an empty description.
    RegisterMmc(kUnusedMmc, {});
}

TEST_F(PrintSystemSheets, TheStatusLogEndsWithItsTimeStamp)
{
    // The rows cover a full time stamp, one with gaps, and one without a month.
    const std::vector<QStringList> rows = {{"No.", "Status", "Kind", "Month", "Day", "Hour", "Minute"},
                                           {"1", "Fault", "Link", "11", "28", "23", "59"},
                                           {"2", "Normal", "", "3", "", "9", ""},
                                           {"3", "Normal", "Card", "", "7", "9", "5"}};
    const QStringList lines = printedGrid(889, rows);
    ASSERT_EQ(lines.size(), 3);
    const auto head = [](const QString& number, const QString& status, const QString& kind) {
        return QStringLiteral("(") + number.rightJustified(3) + QStringLiteral(") Status: ") + status.leftJustified(16) + QStringLiteral("Kind: ") + kind.leftJustified(16) + QStringLiteral("Month: ");
    };
    EXPECT_EQ(lines[0], head("1", "Fault", "Link") + QStringLiteral("11-28 23:59"));
    // A set part is filled to two digits, 3 to "03", and a missing day leaves two blanks in its
    // place. The missing minute leaves the line ending in the colon.
    EXPECT_EQ(lines[1], head("2", "Normal", "") + QStringLiteral("03-   09:")) << "blanks for the parts not set";
    // Day, hour and minute are set in this row, yet the missing month drops the whole stamp.
    EXPECT_EQ(lines[2], trimmedRight(head("3", "Normal", "Card"))) << "no month: nothing after the title";
}

TEST_F(PrintSystemSheets, TheRecordListPrintsItsTitleAndFourDataLinesARow)
{
    std::vector<QStringList> rows = {{"No.", "Clear", "Date", "Time", "Kind", "Value"}};
    QStringList row{"1", "Keep", "2000-03-02", "03:04:05", "Alarm", "42"};
    // Sixteen columns of 16 hex digits hold their own number, so a swapped or lost column can be
    // seen in the output. Two columns are joined to a group and two groups make a line, hence four
    // data lines.
    for (int k = 0; k < 16; ++k) {
        rows[0] << QStringLiteral("Data");
        row << QStringLiteral("%1").arg(k, 16, 16, QLatin1Char('0')).toUpper();
    }
    rows.push_back(row);
    const QStringList lines = printedGrid(997, rows, QStringLiteral(" Memory Page 1 "));
    // The title, the line with date, kind and value, and four data lines.
    ASSERT_EQ(lines.size(), 6);
    // The group text is passed with blanks at both ends, and the heading shows it with single
    // ones.
    EXPECT_EQ(lines[0], QStringLiteral("( List: Memory Page 1 )"));
    EXPECT_EQ(lines[1], QStringLiteral("(  1) Date: 2000-03-02  03:04:05     Kind: ") + QStringLiteral("Alarm").leftJustified(30) + QStringLiteral("Value: 42"));
    EXPECT_EQ(lines[2], QStringLiteral("    Data: 00000000000000000000000000000001 00000000000000020000000000000003"));
    EXPECT_EQ(lines[3], QString(24, QLatin1Char(' ')) + QStringLiteral("00000000000000040000000000000005 00000000000000060000000000000007"));
    // A grid of titles alone still prints the heading.
    EXPECT_EQ(printedGrid(997, {rows[0]}, QStringLiteral("Memory Page 2")), (QStringList{"( List: Memory Page 2 )"}));
}

TEST_F(PrintSystemSheets, ADumpRowPrintsItsAddressAndItsBytesJoined)
{
    QStringList titles{"Address"};
    QStringList row{"80000010"};
    for (int k = 0; k < 16; ++k) {
        titles << QStringLiteral("%1").arg(k, 2, 16, QLatin1Char('0'));
        // The last digit starts again after nine, so the 16 bytes run A0 to A9 and then A0 to A5.
        row << QStringLiteral("A%1").arg(k % 10);
    }
    EXPECT_EQ(printedGrid(990, {titles, row}),
              (QStringList{"(80000010) A0A1A2A3A4A5A6A7A8A9A0A1A2A3A4A5"}));
}

} // namespace
} // namespace q40::test
