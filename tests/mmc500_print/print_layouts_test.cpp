// The print layouts of MMC 500-515 on grids shaped as their sheets.
#include "print_grid.h"
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

namespace {

// A sheet with one item per row. Timer i carries the value 10 + i, while each default is 5, so a
// layout that read the Default column would be noticed at once.
std::vector<QStringList> itemRows(int count)
{
    std::vector<QStringList> rows{{"Id", "Timer", "Default", "Value"}};
    for (int i = 0; i < count; ++i)
        rows.push_back({QString::number(i), QString("Timer %1").arg(i), "5", QString::number(10 + i)});
    return rows;
}

// A grid with rows or columns left out, and the exact lines expected, trailing blanks included.
// These layouts are tested without a group title, so the struct has no field for one.
struct WidthCase {
    const char* name;
    int mmc;
    std::vector<QStringList> rows;
    int fixedRows;
    int fixedCols;
    // Grid row numbers that count the heading as row 0: row 2 of itemRows is "Timer 1".
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    QStringList expected;
};

// One port with four value columns, which makes two lines of two items. The station is a parameter
// because its length changes the width of the prefix.
std::vector<QStringList> portRows(const QString& station)
{
    return {{"Port", "Station", "No Answer", "Recall", "Hold Reminder", "Wrap-Up"},
            {"10", station, "30", "60", "90", "10"}};
}

TEST(Print500, ItemsPerLineAndWidths)
{
    // A line ends when it is full, and a rest is printed only if there is one: seven items at
    // three a line give 3, 3 and 1, and six give two lines without an empty third. Left-out rows
    // and columns do not use up a place, so the next shown item moves up. With "Recall" hidden,
    // "Hold Reminder" joins the first line and "Wrap-Up" is left for the second.
    const WidthCase cases[] = {
        {"500: seven rows give 3, 3 and 1 items", 500, itemRows(7), 1, 3, {}, {}, {S("Timer~0~~~~~~~:~10~~~~~~~~Timer~1~~~~~~~:~11~~~~~~~~Timer~2~~~~~~~:~12~~~~~~~~"), S("Timer~3~~~~~~~:~13~~~~~~~~Timer~4~~~~~~~:~14~~~~~~~~Timer~5~~~~~~~:~15~~~~~~~~"), S("Timer~6~~~~~~~:~16~~~~~~~~")}},
        {"500: six rows give two full lines and no line of blanks", 500, itemRows(6), 1, 3, {}, {}, {S("Timer~0~~~~~~~:~10~~~~~~~~Timer~1~~~~~~~:~11~~~~~~~~Timer~2~~~~~~~:~12~~~~~~~~"), S("Timer~3~~~~~~~:~13~~~~~~~~Timer~4~~~~~~~:~14~~~~~~~~Timer~5~~~~~~~:~15~~~~~~~~")}},
        {"500: a left-out row is skipped and not counted", 500, itemRows(4), 1, 3, {2}, {}, {S("Timer~0~~~~~~~:~10~~~~~~~~Timer~2~~~~~~~:~12~~~~~~~~Timer~3~~~~~~~:~13~~~~~~~~")}},
        {"501: two items a line", 501, itemRows(3), 1, 3, {}, {}, {S("Timer~0~~~~~~~~~~~~~~~~~~~~~~:~10~~~~~~~~~~~Timer~1~~~~~~~~~~~~~~~~~~~~~~:~11~~~~~~~~~~~"), S("Timer~2~~~~~~~~~~~~~~~~~~~~~~:~12~~~~~~~~~~~")}},
        {"502: four columns make one full line of 83", 502, portRows("201"), 1, 2, {}, {}, {S("(~201)~No~Answer~~~~~~~~~~~~~~~~~~:~30~~~~~~~Recall~~~~~~~~~~~~~~~~~~~~~:~60~~~~~~~"), S("~~~~~~~Hold~Reminder~~~~~~~~~~~~~~:~90~~~~~~~Wrap-Up~~~~~~~~~~~~~~~~~~~~:~10~~~~~~~")}},
        {"502: three shown columns give a second line of one item", 502, portRows("201"), 1, 2, {}, {3}, {S("(~201)~No~Answer~~~~~~~~~~~~~~~~~~:~30~~~~~~~Hold~Reminder~~~~~~~~~~~~~~:~90~~~~~~~"), S("~~~~~~~Wrap-Up~~~~~~~~~~~~~~~~~~~~:~10~~~~~~~")}},
        {"503: a full line of 87; a five-digit station widens the prefix", 503, portRows("20001"), 1, 2, {}, {4, 5}, {S("(20001)~No~Answer~~~~~~~~~~~~~~~~:~30~~~~~~~~~~~Recall~~~~~~~~~~~~~~~~~~~:~60~~~~~~~~~~~")}},
        {"502: a left-out port prints nothing", 502, portRows("201"), 1, 2, {1}, {}, {}},
    };
    for (const WidthCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        ShapeGrid(grid, c.fixedRows, c.fixedCols, c.rows);
        // Height 0 marks a row as left out, as width 0 does for a column. Both are set after
        // ShapeGrid, which gives the grid its rows and columns.
        for (const int r : c.hiddenRows)
            grid.setRowHeight(r, 0);
        for (const int col : c.hiddenCols)
            grid.setColWidth(col, 0);
        const QStringList lines = PrintedLines(c.mmc, grid);
        EXPECT_EQ(lines, c.expected);
    }
}

// With a three-digit station the prefix "( 201) " has 7 characters. Two items of 38 then make 83
// for MMC 502, and two of 40 make 87 for MMC 503. Trailing blanks count.
TEST(Print500, FullPortLinesAre83And87Characters)
{
    for (const auto& [mmc, width] : {std::pair{502, 83}, std::pair{503, 87}}) {
        GridModel grid;
        // A five-digit station would make the prefix 8 characters long and each sum one higher, so
        // the station here has to stay short.
        ShapeGrid(grid, 1, 2, portRows("201"));
        const QStringList lines = PrintedLines(mmc, grid);
        // Four value columns at two a line give two lines. The check also protects the read of
        // lines[0].
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].size(), width) << mmc;
    }
}

// Unlike WidthCase it has no hidden columns, and the group text is the same for the whole table.
struct LayoutCase {
    const char* name;
    int mmc;
    int fixedRows;
    int fixedCols;
    std::vector<QStringList> rows;
    std::vector<int> hiddenRows;
    QStringList expected;
};

// Builds the group part of a print sheet. The tests pass texts with blanks around them to show
// that the layouts trim them.
PrintSheet groupSheet(const QString& label, const QString& text)
{
    PrintSheet sheet;
    sheet.groupLabel = label;
    sheet.groupText = text;
    return sheet;
}

TEST(Print500, LayoutOfEachSheet)
{
    // Left-out rows are treated differently: 504, 508, 511, 513 and 515 print them all the same,
    // while 506, 507 and 514 skip them. In 504 the leading blank of " Inter-Digit Timer" counts,
    // so its 18 characters get 5 blanks to reach 23. In 515 the second entry lacks its start month
    // and is dropped, and the third one takes number 2. The 515 lines are written without S
    // because their ~ is really printed.
    const LayoutCase cases[] = {
        {"504: the untrimmed label padded to 23", 504, 1, 1, {{"Item", "Value"}, {" Inter-Digit Timer", "33"}, {"Inter-Digit Mode", "FIXED"}}, {1}, {S("~Inter-Digit~Timer~~~~~:~33"), S("Inter-Digit~Mode~~~~~~~:~FIXED")}},
        {"505: the date as shown, the time in two digits", 505, 1, 1, {{"Item", "Value"}, {"Year", "2024"}, {"Month", "3"}, {"Day", "9"}, {"Weekday", "SATURDAY"}, {"Hour", "8"}, {"Minute", "5"}}, {}, {S("2024-3-9~~SATURDAY~~08:05")}},
        {"505: an empty hour shows 0", 505, 1, 1, {{"Item", "Value"}, {"Year", "2025"}, {"Month", "07"}, {"Day", "16"}, {"Weekday", "WEDNESDAY"}, {"Hour", ""}, {"Minute", "0"}}, {}, {S("2025-07-16~~WEDNESDAY~~0:00")}},
        {"506: three lines per tone; a left-out tone prints none", 506, 2, 3, {{"Id", "Tone", "Default", "Option", "Cadence 1", "Cadence 1", "Cadence 2", "Cadence 2"}, {"Id", "Tone", "Default", "Option", "On", "Off", "On", "Off"}, {"0", "Dial Tone", "1000000000000", "CONTINUOUS", "0", "0", "0", "0"}, {"6", "Hold Tone", "2030045120250", "WARBLE", "30", "45", "120", "250"}}, {2}, {S("Hold~Tone~~~~~:~WARBLE"), S("~~~~~~~~~~~~~~~~Cadence~1~~~~~~~~~~~On:~30~~~~Off:~45"), S("~~~~~~~~~~~~~~~~Cadence~2~~~~~~~~~~~On:~120~~~Off:~250")}},
        {"507: the day, then a line per shown period", 507, 1, 1, {{"Period", "Start Hour", "Start Minute", "End Hour", "End Minute"}, {"0", "7", "5", "18", "0"}, {"1", "8", "", "17", "30"}, {"2", "", "", "", ""}}, {3}, {S("(~Day:~Monday~)"), S("~Period~0:~(07:05)~-~(18:00)~~~~~"), S("~Period~1:~(~~:~~)~-~(17:30)~~~~~")}},
        {"508: the untrimmed label padded to 13", 508, 1, 1, {{"Item", "Value"}, {"Call Limit", "40000"}, {"Queue Limit", "100"}}, {1, 2}, {S("Call~Limit~~~:~40000"), S("Queue~Limit~~:~100")}},
        {"510: two lines per ring pattern", 510, 2, 3, {{"Id", "Ring Pattern", "Default", "Pattern 1", "Pattern 1", "Pattern 2", "Pattern 2"}, {"Id", "Ring Pattern", "Default", "On", "Off", "On", "Off"}, {"1", "External", "10201020", "10", "20", "10", "20"}}, {}, {S("External~~~:~Pattern~1~~~~~~~~~On:~10~~~~~~Off:~20"), S("~~~~~~~~~~~~~Pattern~2~~~~~~~~~On:~10~~~~~~Off:~20")}},
        {"511: every row, left out or not", 511, 1, 1, {{"Item", "Value"}, {"Level Mode", "MANUAL"}, {"First Level", "10"}, {"Second Level", "12"}}, {2, 3}, {S("Level~Mode~~~~~~~~~:~MANUAL"), S("First~Level~~~~~~~~:~10"), S("Second~Level~~~~~~~:~12")}},
        {"513: zero-filled pairs; a half pair prints the label alone", 513, 1, 1, {{"Alarm", "Hour", "Minute"}, {"Alarm 1", "8", "5"}, {"Alarm 2", "7", ""}, {"Alarm 3", "12", "30"}}, {3}, {S("Alarm~1~~~:~08:~05"), S("Alarm~2~~~:~"), S("Alarm~3~~~:~12:~30")}},
        {"514: three items a line, shown rows only", 514, 1, 3, {{"Id", "Tone", "Default", "Station"}, {"0", "Hold Music", "NONE", "201"}, {"1", "Back Music", "NONE", "ALL"}, {"2", "Page Chime", "NONE", "NONE"}, {"3", "Door Chime", "NONE", "202"}, {"4", "Alarm Bell", "NONE", ""}}, {2}, {S("Hold~Music~~~~:~201~~~~~~~~Page~Chime~~~~:~NONE~~~~~~~Door~Chime~~~~:~202~~~~~~~~"), S("Alarm~Bell~~~~:~~~~~~~~~~~~")}},
        {"515: complete entries numbered without gaps, left out or not", 515, 1, 1, {{"No.", "Year", "Start Month", "Start Day", "End Month", "End Day"}, {"0", "2009", "2", "1", "11", "30"}, {"1", "2010", "", "1", "2", "3"}, {"2", "2007", "1", "5", "12", "31"}}, {3}, {"( 1) 2009-02-01 ~ 2009-11-30", "( 2) 2007-01-05 ~ 2007-12-31"}},
        {"509 prints nothing", 509, 1, 1, {{"Item", "Value"}, {"A", "1"}}, {}, {}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        ShapeGrid(grid, c.fixedRows, c.fixedCols, c.rows);
        for (const int r : c.hiddenRows)
            grid.setRowHeight(r, 0);
        // Each layout gets the same group, but only 507 is expected to print it. It does so as "(
        // Day: Monday )", without the blanks around the text.
        EXPECT_EQ(PrintedLines(c.mmc, grid, groupSheet("Day", " Monday ")), c.expected);
    }
}

// Checks that an incomplete date takes neither a number nor a place on the line.
TEST(Print500, HolidaysNumberCompleteDatesSixToALine)
{
    std::vector<QStringList> rows{{"No.", "Month", "Day"}};
    // Date i is month i and day 3i, so each one can be recognised. Date 3 has no day and is
    // dropped: 04-12 becomes number 3 and 09-27 number 8. The eight dates left give one line of
    // six and one of two.
    for (int i = 1; i <= 9; ++i)
        rows.push_back({QString::number(i), QString::number(i), i == 3 ? QString() : QString::number(i * 3)});
    GridModel grid;
    ShapeGrid(grid, 1, 1, rows);
    grid.setRowHeight(9, 0);   // left out by the range, printed all the same
    // The label is passed with blanks around it, and the title must come out as "Holiday Group:
    // 2".
    EXPECT_EQ(PrintedLines(512, grid, groupSheet(" Holiday Group ", "2")),
              QStringList({S("Holiday~Group:~2"),
                           S("(~~1)~01-03~~~~~(~~2)~02-06~~~~~(~~3)~04-12~~~~~(~~4)~05-15~~~~~(~~5)~06-18~~~~~(~~6)~07-21~~~~~"),
                           S("(~~7)~08-24~~~~~(~~8)~09-27~~~~~")}));
}

} // namespace
