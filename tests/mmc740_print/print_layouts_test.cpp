// The print layouts of MMC 741-765 and the print-only sheets 750-757 on grids shaped as their
// sheets.
#include "print_grid.h"
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

namespace {

// A grid's contents and shape, with the lines its MMC must print. In the expected lines ~ stands
// for a blank, which makes the padding visible.
struct LayoutCase {
    const char* name;
    int mmc;
    std::vector<QStringList> rows;
    int fixedRows;
    int fixedCols;
    std::vector<int> hiddenRows;
    QStringList expected;
};

// Row 0 is the heading, so the grid has count + 1 rows and the label of a row equals its index.
std::vector<QStringList> labelledRows(int count)
{
    std::vector<QStringList> rows{{"No.", "Zone"}};
    for (int i = 1; i <= count; ++i)
        rows.push_back({QString::number(i), QString("Z%1").arg(i)});
    return rows;
}

// Ports run from 16 and stations from 201: seven rows end at port 22, station 207. All rows share
// one option text.
std::vector<QStringList> portRows(int count, const QString& value)
{
    std::vector<QStringList> rows{{"Port", "Station", "Option"}};
    for (int i = 0; i < count; ++i)
        rows.push_back({QString::number(16 + i), QString::number(201 + i), value});
    return rows;
}

TEST(Print740, Layouts)
{
    // The padding is part of what is checked: in 757 a text fills ten places, so Z1 is followed by
    // eight blanks and Z10 by seven. The row counts are chosen around the line breaks: seven ports
    // of 741 spill one item onto a second line, while ten of 749 fill two lines of five exactly
    // and must not add an empty third. In 765 rows 2 and 4 have no text, so 1 and 3 share a line
    // and 5 stands alone.
    const LayoutCase cases[] = {
        {"757: labels below 10 get a 0, five items a line", 757, labelledRows(12), 1, 1, {}, {S("01:~Z1~~~~~~~~02:~Z2~~~~~~~~03:~Z3~~~~~~~~04:~Z4~~~~~~~~05:~Z5~~~~~~~~"), S("06:~Z6~~~~~~~~07:~Z7~~~~~~~~08:~Z8~~~~~~~~09:~Z9~~~~~~~~10:~Z10~~~~~~~"), S("11:~Z11~~~~~~~12:~Z12~~~~~~~")}},
        {"757: a hidden row gives no item and is not counted", 757, labelledRows(6), 1, 1, {2}, {S("01:~Z1~~~~~~~~03:~Z3~~~~~~~~04:~Z4~~~~~~~~05:~Z5~~~~~~~~06:~Z6~~~~~~~~")}},
        {"750: empty cells still print their separators", 750, {{"Item", "Count"}, {"", ""}, {"", ""}}, 1, 1, {}, {S(":~~~~~~~~~~~:~")}},
        {"750: two labelled counts", 750, {{"Item", "Count"}, {"Routes", "4"}, {"Tables", "2"}}, 1, 1, {}, {S("Routes:~4~~~~~~~~~Tables:~2")}},
        {"756: the title and its entry", 756, {{"Route Table"}, {"3"}}, 2, 0, {}, {S("Route~Table:~3")}},
        {"741: seven ports give six items and one", 741, portRows(7, "ALLOW"), 1, 2, {}, {S("(~201)~ALLOW~(~202)~ALLOW~(~203)~ALLOW~(~204)~ALLOW~(~205)~ALLOW~(~206)~ALLOW~"), S("(~207)~ALLOW~")}},
        {"749: ten ports give two full lines and no third", 749, portRows(10, "ROUTE 1"), 1, 2, {}, {S("(~201)~ROUTE~1~~(~202)~ROUTE~1~~(~203)~ROUTE~1~~(~204)~ROUTE~1~~(~205)~ROUTE~1~~"), S("(~206)~ROUTE~1~~(~207)~ROUTE~1~~(~208)~ROUTE~1~~(~209)~ROUTE~1~~(~210)~ROUTE~1~~")}},
        {"764: five rows give two, two and one item", 764, {{"No.", "Code"}, {"1", "A"}, {"2", "B"}, {"3", ""}, {"4", ""}, {"5", ""}}, 1, 1, {}, {S("(~~~1)~Code:~A~~~~~~~~~~~~~~~~~~~~(~~~2)~Code:~B~~~~~~~~~~~~~~~~~~~~"), S("(~~~3)~Code:~~~~~~~~~~~~~~~~~~~~~~(~~~4)~Code:~~~~~~~~~~~~~~~~~~~~~~"), S("(~~~5)~Code:~~~~~~~~~~~~~~~~~~~~~~")}},
        {"765: only rows with a text, the title and text padded together", 765, {{"No.", "Text"}, {"1", "A"}, {"2", ""}, {"3", "C"}, {"4", ""}, {"5", "E"}}, 1, 1, {}, {S("(~~1)~Text:~A~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~(~~3)~Text:~C~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"), S("(~~5)~Text:~E~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~")}},
        {"763: two lines a row, the fixed entry's label cut to its number", 763, {{"No.", "Code", "Text", "Port 1", "Port 2"}, {"200 (ALL OTHERS)", "", "", "", "ALL"}}, 1, 1, {}, {S("(200)~Code~~~~~~:~~~~~~~~~~~~~~~~~~~Text~~~~~~:~~~~~~~~~~~~~~~~~~~"), S("~~~~~~Port~1~~~~:~~~~~~~~~~~~~~~~~~~Port~2~~~~:~ALL~~~~~~~~~~~~~~~")}},
        {"762: label and value", 762, {{"Item", "Value"}, {"Limit", "100"}}, 1, 1, {}, {S("Limit:~100")}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new grid for each case, so no hidden row or size carries over from the one before.
        GridModel grid;
        ShapeGrid(grid, c.fixedRows, c.fixedCols, c.rows);
        // A height of 0 is what hides a row here. With row 2 hidden, labels 1, 3, 4, 5 and 6 make
        // exactly one line of five.
        for (const int r : c.hiddenRows)
            grid.setRowHeight(r, 0);
        EXPECT_EQ(PrintedLines(c.mmc, grid), c.expected);
    }
}

// Columns 2 to 17 give 16 items; at three a line they take five full lines and a sixth with one
// item, which with the head line makes seven.
TEST(Print740, DestinationEntryGivesAHeadLineAndThreeItemsALine)
{
    QStringList titles{"No.", "Name"};
    QStringList entry{"1", "Sales"};
    // Each cell's text is its own column number, so a misplaced item shows which column it came
    // from.
    for (int c = 2; c <= 17; ++c) {
        titles << QString("T%1").arg(c);
        entry << QString::number(c);
    }
    GridModel grid;
    ShapeGrid(grid, 1, 1, {titles, entry});
    const QStringList lines = PrintedLines(759, grid);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], S("(~~~1)~Name:~Sales~~~~~~~~~~~~~~~~"));
    // The first item line starts at column 2, since the name in column 1 is already on the head
    // line.
    EXPECT_EQ(lines[1], S("~~~~~~~T2~~~~~~~~~:~2~~~~~~~T3~~~~~~~~~:~3~~~~~~~T4~~~~~~~~~:~4~~~~~~~"));
    // The last line holds column 17 alone. T17 and 17 are each followed by one blank fewer than T2
    // and 2, as titles and values are padded to fixed widths.
    EXPECT_EQ(lines[6], S("~~~~~~~T17~~~~~~~~:~17~~~~~~"));
}

} // namespace
