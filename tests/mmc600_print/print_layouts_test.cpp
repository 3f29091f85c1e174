// The print layouts of the group sheets, on print grids shaped as the sheets leave them.
#include "common/print_grid.h"
#include "mmc/600/print_600.h"
#include <functional>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

// A print grid: `fixedRows` heading rows and `fixedCols` label columns, every row 300 high and
// every column 1100 wide; cells set by (row, col, text).
struct Cell {
    // Lays out hand-made grids and compares the printed lines, without opening a sheet or a
    // database. printLines builds the grid from a case: size, default heights and widths, cells,
    // then the shape function, and hands it to the layout function of the group. A zero height or
    // width hides a row or column, which is how a case narrows the printed range. The table
    // compares whole outputs including padding, while the single tests after it check the line
    // count and chosen lines of layouts too long to spell out.
    int row;
    int col;
    QString text;
};
struct PrintCase {
    const char* name;
    int mmc;
    int rows;
    int cols;
    int fixedRows;
    int fixedCols;
    std::vector<Cell> cells;
    std::function<void(GridModel&)> shape;   // further cells, hidden rows and columns
    // Holds the label and text of the group selector, which the 606 and 614 cases print in their
    // heading line. It is left empty where the case has no selector.
    PrintSheet sheet;
    QStringList expected;                    // every line, trailing blanks included
};
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

QStringList printLines(const PrintCase& c)
{
    GridModel grid;
    grid.setRows(c.rows);
    grid.setCols(c.cols);
    grid.setFixedRows(c.fixedRows);
    grid.setFixedCols(c.fixedCols);
    // Rows and columns must start with a size above zero, since zero is what marks them as hidden.
    for (int r = 0; r < c.rows; ++r)
        grid.setRowHeight(r, 300);
    for (int col = 0; col < c.cols; ++col)
        grid.setColWidth(col, 1100);
    for (const Cell& cell : c.cells)
        grid.setTextMatrix(cell.row, cell.col, cell.text);
    // Runs after the default sizes are set; in the other order the 300 and 1100 would bring back
    // the rows and columns that a case hides.
    if (c.shape)
        c.shape(grid);
    // The same layout function is passed for every case and the sheet number chooses the layout. A
    // number without one, such as 613 in the table, gives an empty list.
    return LayoutLines(&PrintDataOfMmc_600, c.mmc, grid, c.sheet);
}

class PrintLayouts : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintLayouts, PrintsTheLines)
{
    const PrintCase& c = GetParam();
    // Lines ended by "|" so that trailing blanks show in a failure.
    const auto text = [](const QStringList& lines) { return (lines.join(QStringLiteral("|\n")) + QLatin1Char('|')).toStdString(); };
    EXPECT_EQ(text(printLines(c)), text(c.expected));
}

// A column of a group-port sheet: port in row 0, station in row 1, the labels in column 0.
void labelRows(GridModel& grid, int first, int last, const QString& label)
{
    // Numbers count from 1 wherever the range starts: rows 30 to 39 with "Mem" become "Mem 1" to
    // "Mem 10".
    for (int r = first; r <= last; ++r)
        grid.setTextMatrix(r, 0, label + QLatin1Char(' ') + QString::number(r - first + 1));
}

PrintSheet groupSelector(const QString& label, const QString& text)
{
    PrintSheet sheet;
    sheet.groupLabel = label;
    sheet.groupText = text;
    return sheet;
}

// Hidden rows are left out, but a visible row without a value still prints its label: in the first
// case rows 2 and 3 vanish while "No. 4: " stays. The 606 case prints ten entries for each block,
// so 1 becomes 10, 4 becomes 40 and the selector's 15 becomes 150. In the 614 case the selector
// text " STATION " loses its outer blanks in the heading.
const PrintCase kLayouts[] = {
    {"TenantOperatorsLeaveOutRowsOutsideTheRange", 600, 7, 2, 1, 1, {{0, 0, "No."}, {1, 0, "1"}, {1, 1, "201"}, {2, 0, "2"}, {3, 0, "3"}, {4, 0, "4"}, {5, 0, "5"}, {5, 1, "205"}, {6, 0, "6"}}, [](GridModel& g) { g.setRowHeight(2, 0); g.setRowHeight(3, 0); }, {}, {"No. 1: 201", "No. 4: ", "No. 5: 205", "No. 6: "}},
    {"ZoneNumbersItsMembersWithoutGaps", 604, 129, 2, 2, 1, {{0, 0, "Member"}, {0, 1, "Zone"}, {1, 1, "0"}, {31, 1, "201"}, {45, 1, "203"}}, [](GridModel& g) {
         // Hides everything between the heading and the first member row, 30. The members in rows
         // 31 and 45 would be places 2 and 16, yet they print as Member1 and Member2, because only
         // filled places are counted.
         for (int r = 2; r <= 29; ++r)
             g.setRowHeight(r, 0);
     },
     {},
     {"( Zone: 0 )", "  Member1  : 201    Member2  : 203    "}},
    {"ZoneWithoutMembersPrintsItsHeadOnly", 605, 10, 2, 2, 1, {{0, 0, "Member"}, {0, 1, "Zone"}, {1, 1, "5"}}, {}, {}, {"( Zone: 5 )"}},
    {"SpeedDialBlocksPrintAsEntries", 606, 4, 3, 1, 2, {{1, 0, "10"}, {1, 1, "201"}, {1, 2, "1"}, {2, 0, "11"}, {2, 1, "202"}, {2, 2, "0"}, {3, 0, "12"}, {3, 1, "203"}, {3, 2, "4"}}, {}, groupSelector(QStringLiteral("System Blocks"), QStringLiteral("15")), {"( System Blocks: 150 )", "( 201) 10   ( 202) 0    ( 203) 40   "}},
    // The amount the sheet shows, not ten times it (a multiple of 10 from 0 to 50 is typed).
    {"AmountsPrintAsShownSevenToALine", 608, 9, 3, 1, 2, {}, [](GridModel& g) {
         // The amounts run from 10 to 50, drop to 0 at row 6 and start again, so a zero is printed
         // too. The eighth row is there to spill onto a second line.
         for (int r = 1; r <= 8; ++r) {
             g.setTextMatrix(r, 1, QString::number(200 + r));
             g.setTextMatrix(r, 2, QString::number(r % 6 * 10));
         }
     },
     {},
     {"( 201) 10   ( 202) 20   ( 203) 30   ( 204) 40   ( 205) 50   ( 206) 0    ( 207) 10   ", "( 208) 20   "}},
    {"SecondAmountsPrintAsShown", 609, 2, 3, 1, 2, {{1, 1, "201"}, {1, 2, "40"}}, {}, {}, {"( 201) 40   "}},
    {"GroupOptionsPrintTheTimesInsideTheirOptions", 607, 3, 22, 2, 2, {{0, 14, "Announce 1"}, {1, 14, "Mode"}, {0, 17, "Announce 2"}, {1, 17, "Mode"}, {2, 1, "500"}, {2, 14, "ON"}, {2, 15, "5"}, {2, 16, "30"}, {2, 17, "ON"}, {2, 19, "30"}}, [](GridModel& g) {
         // Leaves only the two mode columns visible. The times come from hidden columns and must
         // print all the same: 5 and 30 in columns 15 and 16 give ON(05:30), with the 5 padded to
         // two digits, and 30 in column 19 gives ON(30).
         for (int c = 2; c <= 21; ++c)
             if (c != 14 && c != 17)
                 g.setColWidth(c, 0);
     },
     {},
     {"( 500)", "  Mode Announce 1 : ON(05:30)   Mode Announce 2 : ON(30)      "}},
    {"EntriesPrintTwoToALine", 610, 6, 3, 1, 1, {{0, 1, "Text"}, {0, 2, "Number"}, {1, 0, "1"}, {1, 1, "Lobby"}, {1, 2, "3"}, {2, 0, "2"}, {3, 0, "3"}, {4, 0, "4"}, {5, 0, "12"}}, {}, {}, {"(  1) Text: Lobby    Number: 3        (  2) Text:          Number:          ", "(  3) Text:          Number:          (  4) Text:          Number:          ", "( 12) Text:          Number:          "}},
    {"StatusPrintsThreeToALine", 611, 2, 3, 1, 2, {{1, 1, "201"}, {1, 2, "LOG IN"}}, {}, {}, {"( 201) LOG IN              "}},
    {"ReferenceNumbersPrintUnderTheirPage", 614, 2, 3, 1, 2, {{1, 1, "2001"}, {1, 2, "1"}}, {}, groupSelector(QStringLiteral("Page"), QStringLiteral(" STATION ")), {"( Page: STATION )", "(2001)1    "}},
    {"SecondPortsOutsideTheRangePrintNothing", 616, 3, 3, 1, 2, {{1, 1, "201"}, {2, 1, "202"}}, [](GridModel& g) { g.setRowHeight(1, 0); g.setRowHeight(2, 0); }, {}, {}},
    {"MemberGroupPrintsItsOptionAndFivePlacesALine", 615, 40, 2, 1, 1, {{0, 1, "1"}, {1, 0, "Option"}, {1, 1, "NORMAL"}, {30, 1, "201"}}, [](GridModel& g) {
         // Ten places with only the first one filled. Unlike the zones above, empty places keep
         // their number and their space here, so five to a line makes two full lines.
         labelRows(g, 30, 39, QStringLiteral("Mem"));
         for (int r = 2; r <= 29; ++r)
             g.setRowHeight(r, 0);
     },
     {},
     {"(1) Option: NORMAL     ", "  Mem 1    : 201    Mem 2    :        Mem 3    :        Mem 4    :        Mem 5    :        ", "  Mem 6    :        Mem 7    :        Mem 8    :        Mem 9    :        Mem 10   :        "}},
    {"NoCaseNoLines", 613, 2, 3, 1, 2, {{1, 1, "201"}}, {}, {}, {}},
};
INSTANTIATE_TEST_SUITE_P(GroupSheets, PrintLayouts, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<PrintCase>& info) { return info.param.name; });

// The counts of lines of the longer layouts.
TEST(GroupSheetPrint, StationGroupPrintsItsHeadThen58ItemsIn20Lines)
{
    PrintCase c{"", 601, 80, 2, 2, 1, {{0, 1, "432"}, {1, 1, "500"}, {2, 0, "Name"}, {2, 1, "Sales"}, {3, 0, "Group Type"}, {3, 1, "UCD"}, {4, 0, "Ring Mode"}, {5, 0, "Ring Time"}, {5, 1, "15"}, {79, 0, "Queue Limit"}, {79, 1, "NO LIMIT"}}, [](GridModel& g) {
                    // Leaves rows 3 to 10 and 30 to 79 to print as items, which is 8 + 50 = 58;
                    // the name in row 2 goes into the heading line.
                    for (int r = 11; r <= 29; ++r)
                        g.setRowHeight(r, 0);
                },
                {},
                {}};
    const QStringList lines = printLines(c);
    // With three items to a line, 58 items fill 19 lines and leave one over for a twentieth; the 1
    // is the heading.
    ASSERT_EQ(lines.size(), 1 + 20);
    EXPECT_EQ(lines[0], QStringLiteral("( 500) Name: Sales      "));
    EXPECT_EQ(lines[1], QStringLiteral("  Group Type   : UCD            Ring Mode    :                Ring Time    : 15             "));
    // Row 79 is the 58th item, so it stands alone on the last line.
    EXPECT_EQ(lines[20], QStringLiteral("  Queue Limit  : NO LIMIT       "));
}

TEST(GroupSheetPrint, NinetyNineMembersTake20Lines)
{
    // Rows 30 to 128 are the 99 member places. None holds a station, yet all of them print: at
    // five to a line they take 20 lines, the last with four.
    PrintCase c{"", 603, 129, 2, 2, 1, {{0, 1, "472"}, {1, 1, "550"}}, [](GridModel& g) {
                    for (int r = 3; r <= 29; ++r)
                        g.setRowHeight(r, 0);
                },
                {},
                {}};
    EXPECT_EQ(printLines(c).size(), 1 + 20);
}

TEST(GroupSheetPrint, ARangeWithoutColumnsPrintsNothing)
{
    PrintCase c{"", 601, 80, 3, 2, 1, {{1, 1, "500"}, {1, 2, "501"}}, [](GridModel& g) {
                    // Hides both group columns and leaves the label column visible. With no group
                    // in the range, not even a heading line may print.
                    g.setColWidth(1, 0);
                    g.setColWidth(2, 0);
                },
                {},
                {}};
    EXPECT_TRUE(printLines(c).isEmpty());
}

} // namespace
} // namespace q40::test
