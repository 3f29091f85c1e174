// The print layouts of MMC 800 to 829 over small grids: what each prints of the rows a sheet
// shows, with rows hidden by the range selection left out.
#include "core_values/qt_printers.h"
#include "mmc/800/print_800.h"
#include "platform/grid/grid_model.h"
#include "print/preview_document.h"
#include "print/print_context.h"
#include <gtest/gtest.h>

namespace q40::test {
namespace {

// A grid of texts: the first row is the header; a row beginning with "-" is hidden.
struct Layout {
    int mmc;
    int fixedCols;
    std::vector<QStringList> rows;
    std::vector<QString> lines;   // printed, trailing blanks trimmed
    QString groupText = QString();
    int groupIndex = 0;
    int fixedRows = 1;
};
void PrintTo(const Layout& c, std::ostream* os) { *os << "MMC " << c.mmc; }

std::vector<QString> printedLines(const Layout& c)
{
    GridModel grid;
    grid.setRows(int(c.rows.size()));
    grid.setCols(int(c.rows.front().size()));
    grid.setFixedRows(c.fixedRows);
    grid.setFixedCols(c.fixedCols);
    for (int r = 0; r < grid.rows(); ++r) {
        QStringList texts = c.rows[std::size_t(r)];
        if (!texts.isEmpty() && texts.front().startsWith(QLatin1Char('-'))) {
            grid.setRowHeight(r, 0);
            texts.front().remove(0, 1);
        }
        for (int col = 0; col < texts.size(); ++col)
            grid.setTextMatrix(r, col, texts[col]);
    }
    PrintSheet sheet;
    sheet.mmc = c.mmc;
    sheet.groupLabel = QStringLiteral("Group");
    sheet.groupText = c.groupText;
    sheet.groupIndex = c.groupIndex;
    print::PreviewDocument document;
    document.startDoc();
    print::PrintContext context(grid, sheet, document);
    PrintDataOfMmc_800(context, c.mmc);
    std::vector<QString> printed;
    for (const QString& line : document.paragraphs()) {
        QString trimmed = line;
        while (trimmed.endsWith(QLatin1Char(' ')))
            trimmed.chop(1);
        printed.push_back(trimmed);
    }
    return printed;
}

class PrintLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(PrintLayouts, PrintTheShownRows)
{
    const Layout c = GetParam();
    const std::vector<QString> printed = printedLines(c);
    EXPECT_EQ(printed, c.lines);
}

const QStringList kHeader820{"No.", "Name", "Address", "Port", "Mask", "Gate"};

INSTANTIATE_TEST_SUITE_P(
    Mmc800, PrintLayouts,
    ::testing::Values(
        // Five data columns: two items, two items, one, continuation lines under nine blanks.
        Layout{820, 1, {kHeader820, {"1", "SRV", "10.0.0.1", "5000", "255.0.0.0", "10.0.0.254"}, {"-2", "X"}}, {"(1     ) Name       : SRV                    Address    : 10.0.0.1", "         Port       : 5000                   Mask       : 255.0.0.0", "         Gate       : 10.0.0.254"}},
        // Eight ports: a line of six and a line of two ending in CR LF.
        Layout{822, 2, {{"P", "N", "No.", "Type"}, {"", "", "1", "A"}, {"", "", "2", "B"}, {"", "", "3", "C"}, {"", "", "4", "D"}, {"", "", "5", "E"}, {"", "", "6", "F"}, {"", "", "7", "G"}, {"", "", "8", "H"}}, {"(1   ) A       (2   ) B       (3   ) C       (4   ) D       (5   ) E       (6   ) F", "(7   ) G       (8   ) H       \r\n"}},
        // Four data columns: three items, then one.
        Layout{824, 1, {{"No.", "Name", "Type", "Len", "Disp"}, {"7", "Hotel", "A", "4", "Y"}}, {"(  7) Name        : Hotel      Type        : A          Len         : 4", "      Disp        : Y"}},
        Layout{823, 3, {{"Id", "Item", "Def", "Value"}, {"1", "Night Service", "", "ON"}, {"-2", "Hidden", "", "X"}}, {"( Group: 3 )", "Night Service                                : ON"}, "3"},
        Layout{829, 2, {{"Item", "Value"}, {"-Port", "5060"}}, {"( Group: Gateway Table 1 )"}, "Gateway Table 1"},
        Layout{808, 2, {{"Cab", "Slot", "Line", "Imp"}, {"1", "2", "LOOP START", "600 OHM"}}, {"Cab: 1     Slot: 2     Line: LOOP START  Imp: 600 OHM"}},
        Layout{809, 0, {{"System Value"}, {"AUTOMATIC"}}, {"System Value: AUTOMATIC"}},
        // Thirteen MMCs: six to a line.
        Layout{802, 1, {{"MMC", "Access"}, {"101", "DENY"}, {"102", "ALLOW"}, {"103", "DENY"}, {"104", "DENY"}, {"105", "DENY"}, {"106", "DENY"}, {"107", "DENY"}}, {"( Group: 100 )", "  [ 101] DENY  [ 102] ALLOW [ 103] DENY  [ 104] DENY  [ 105] DENY  [ 106] DENY", "  [ 107] DENY"}, "100"},
        Layout{816, 2, {{"Group", "No.", "Option 1", "Option 2"}, {"3", "0", "VOIP", "TRUNK"}, {"-3", "3", "A", "B"}}, {"Group: Port Status", "Group: 3     No.: 0     Option 1: VOIP     Option 2: TRUNK"}, "Port Status"},
        // The type table: per type a title and its settings three to a line, every row printed.
        Layout{807, 1, {{"-", "0", "1"}, {"Type", "Type 1", "Type 2"}, {"Dial", "1", "-2"}}, {"( Group: Type 1 )", "  Dial           : 1", "( Group: Type 2 )", "  Dial           : -2"}, "", 0, 2},
        // Its second page is titled with the selector's entry.
        Layout{807, 1, {{"Setting", "Value"}, {"Digits", "8"}, {"Length", "2"}, {"Ring", "3"}, {"Wait", "4"}}, {"( Group: Type 14 )", "  Digits         : 8         Length         : 2         Ring           : 3", "  Wait           : 4"}, "Type 14", 1},
        Layout{810, 2, {{"Cab", "Slot", "Card", "Select"}, {"1", "2", "16SLI", "YES"}, {"-1", "3", "8TRK", "NO"}}, {"Cab: 1     Slot: 2     Card: 16SLI          Select: YES"}},
        Layout{812, 0, {{"Country"}, {"Germany"}}, {"Country: Germany"}},
        Layout{821, 2, {{"Cab", "Slot", "Mode"}, {"1", "4", "DHCP"}}, {"Cab: 1     Slot: 4     Mode: DHCP"}},
        Layout{826, 1, {{"No.", "From", "To"}, {"1", "2", "3"}}, {"No.: 1     From: 2     To: 3"}},
        Layout{828, 2, {{"Cab", "Slot", "Card", "Mode"}, {"1", "2", "16SLI", "ON"}}, {"(Cab1 2                ) Card16SLI : ON"}},
        Layout{823, 3, {{"Id", "Item", "Def", "Value"}, {"-1", "Hidden", "", "X"}}, {"( Group: All )"}, "All"},
        Layout{827, 1, {{"A", "B"}, {"1", "2"}}, {}},
        Layout{811, 0, {{"System Reset"}, {"NO ACTION"}}, {}}),
    [](const ::testing::TestParamInfo<Layout>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "Case" + std::to_string(info.index);
    });

// The station settings: the first five rows and those after row 23 print a label and a value,
// the rows between a label, a sub-label and a value.
TEST(PrintStationSettings, RowsAfterTheBlockOfThreeColumnsGoBackToTwo)
{
    Layout c{825, 1, {{"Item", "Sub", "Value"}}, {}};
    for (int r = 1; r <= 24; ++r) {
        const QString n = QString::number(r);
        c.rows.push_back({QStringLiteral("Label ") + n, QStringLiteral("Sub ") + n, QStringLiteral("V ") + n});
    }
    const std::vector<QString> printed = printedLines(c);
    ASSERT_EQ(printed.size(), 24u);
    EXPECT_EQ(printed[4], QStringLiteral("Label 5                         : V 5"));
    EXPECT_EQ(printed[5], QStringLiteral("Label 6                 Sub 6   : V 6"));
    EXPECT_EQ(printed[22], QStringLiteral("Label 23                Sub 23  : V 23"));
    EXPECT_EQ(printed[23], QStringLiteral("Label 24                        : V 24"));
}

} // namespace
} // namespace q40::test
