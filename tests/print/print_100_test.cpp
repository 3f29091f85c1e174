// The print layouts of MMC 100 to 109 on grids shaped as their sheets.
#include "print_fixture.h"
#include "print_test_text.h"
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

namespace {

// Station and value texts carry stray spaces (" 202 ", " Hot line ") so that trimming shows in the
// output. "2001" fills the four places of the station field, while "201" gets one space in front.
// One name is empty.
SheetShape mmc100Sheet()
{
    return {2,
            {"Port", "Station", "Type", "Name"},
            {},
            {StationRow(0, "201", {"Normal", "Reception"}), StationRow(1, " 202 ", {" Hot line ", ""}),
             StationRow(2, "2001", {"Off", "Store"})}};
}

// The type and the name each take 14 places after their label: Normal is followed by 8 spaces and
// Reception by 5. Station 2001 leaves no space inside its brackets.
TEST(Print100, Mmc100PrintsOneLinePerStationWithItsPadding)
{
    GridModel grid;
    FillGrid(grid, mmc100Sheet());
    EXPECT_EQ(PrintLines(100, grid), Lines({
                                         S("(~201)~Type:~Normal~~~~~~~~Name:~Reception~~~~~"),
        // Cells are trimmed; an empty value keeps its label and its 14 spaces.
                                         S("(~202)~Type:~Hot~line~~~~~~Name:~~~~~~~~~~~~~~~"),
                                         S("(2001)~Type:~Off~~~~~~~~~~~Name:~Store~~~~~~~~~"),
                                     }));
}

// PrintLines gives an empty list both when no layout is found for the number and when a layout
// appends nothing, so the test holds for either way of printing nothing.
TEST(Print100, NumbersWithoutALayoutAppendNothing)
{
    GridModel grid;
    FillGrid(grid, mmc100Sheet());
    for (const int mmc : {101, 106, 107}) {
        SCOPED_TRACE(mmc);
        EXPECT_TRUE(PrintLines(mmc, grid).isEmpty());
    }
}

// The same sheet, with each data row at height 0, goes through seven layouts. MMC 108 writes its
// title from the group texts and not from the rows, so that line remains. The group texts are set
// for the other numbers too and must not show up there.
TEST(Print100, NoVisibleRowPrintsNothingButTheMmc108Title)
{
    struct Case {
        int mmc;
        QStringList expected;
    };
    const Case cases[] = {
        {100, {}},
        {102, {}},
        {103, {}},
        {104, {}},
        {105, {}},
        {109, {}},
        {108, {S("(~Page:~1-7~)")}},
    };
    PrintSheet sheet;
    sheet.groupText = "1-7";
    sheet.groupLabel = "Page";
    sheet.groupIndexCaption = "0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmc);
        GridModel grid;
        SheetShape shape = mmc100Sheet();
        shape.headings = QStringList{"Port", "Station"};
        // Adds H2 to H11, which makes twelve columns. Page 0 of MMC 108 reaches up to column 8, so
        // the columns it names exist. The station rows bring only four cells and leave the rest of
        // the grid unset.
        for (int col = 2; col < 12; ++col)
            shape.headings << QString("H%1").arg(col);
        FillGrid(grid, shape);
        // This must come after FillGrid, which gives each row the height 300 again. Starting at
        // fixedRows leaves the heading row visible.
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            grid.setRowHeight(r, 0);
        EXPECT_EQ(PrintLines(c.mmc, grid, sheet), c.expected);
    }
}

// After the ring plan in column 2, the columns form pairs of start and end under one repeated
// heading: 3-4, 5-6, 7-8 and 9-10. The values cover the four states of a pair: both ends (08, 17),
// end only, start only and neither.
SheetShape mmc102Sheet()
{
    return {2,
            {"Port", "Station", "Ring plan", "Day", "Day", "Night", "Night", "Lunch", "Lunch", "Week", "Week"},
            {},
            {StationRow(0, "201", {"A", "08", "17", "", "17", "08", "", "", ""})}};
}

// A pair prints a dash only when both ends are filled: 08 and 17 give 08-17, an end alone gives
// 17, a start alone gives 08, and an empty pair keeps its label. The label field is wider in the
// first place of a line than in the second.
TEST(Print100, Mmc102PrintsRangesTwoToALine)
{
    struct Case {
        const char* name;
        int hiddenCol;
        QStringList expected;
    };
    const Case cases[] = {
        {"all four pairs: two full lines, no closing line", -1, {
                                                                    S("(~201)~Ring~plan:~A"),
                                                                    S("~~~~~~~Day~~~~~~~~~~~~~~:~08-17~~~~~~~~~~~~~~~~~~~~Night~~~~~~~:~17~~~~~~~~~~~~~~~~~~~~~~~"),
                                                                    S("~~~~~~~Lunch~~~~~~~~~~~~:~08~~~~~~~~~~~~~~~~~~~~~~~Week~~~~~~~~:~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                                }},
        {"column 5 left out: the labels follow the item's place on its line", 5, {
                                                                                     S("(~201)~Ring~plan:~A"),
                                                                                     S("~~~~~~~Day~~~~~~~~~~~~~~:~08-17~~~~~~~~~~~~~~~~~~~~Lunch~~~~~~~:~08~~~~~~~~~~~~~~~~~~~~~~~"),
                                                                                     S("~~~~~~~Week~~~~~~~~~~~~~:~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                                                 }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGrid(grid, mmc102Sheet());
        // Width 0 on column 5, the first column of the Night pair, drops the whole pair although
        // column 6 still holds 17 at full width. Lunch moves up to the first line and Week is left
        // alone on a closing line. With -1 the widths stay as filled.
        if (c.hiddenCol >= 0)
            grid.setColWidth(c.hiddenCol, 0);
        EXPECT_EQ(PrintLines(102, grid), c.expected);
    }
}

// Station numbers run from 21 and the names are single letters from A, so row 4 is station 25 with
// the name E. A count of up to 26 keeps the names within A to Z.
SheetShape listSheet(int count)
{
    SheetShape shape{2, {"Port", "Station", "Name"}, {}, {}};
    for (int i = 0; i < count; ++i)
        shape.rows.push_back(StationRow(i, QString::number(21 + i), {QString(QChar('A' + i))}));
    return shape;
}

// The hidden row index counts data rows from 0, so 2 means station 23 with the name C. Without it,
// five rows leave four, which fill one line and need no closing line.
TEST(Print100, Mmc103And104PackFourStationsALine)
{
    struct Case {
        int mmc;
        int rows;
        int hiddenRow;
        QStringList expected;
    };
    const QString four = S("(~~21)~A~~~~~~~~~~~~~~~(~~22)~B~~~~~~~~~~~~~~~(~~23)~C~~~~~~~~~~~~~~~(~~24)~D~~~~~~~~~~~~~~~");
    const Case cases[] = {
        {103, 5, -1, {four, S("(~~25)~E~~~~~~~~~~~~~~~")}},
        {104, 5, -1, {four, S("(~~25)~E~~~~~~~~~~~~~~~")}},
        // Eight rows fill two lines exactly: no third line of spaces.
        {103, 8, -1, {four, S("(~~25)~E~~~~~~~~~~~~~~~(~~26)~F~~~~~~~~~~~~~~~(~~27)~G~~~~~~~~~~~~~~~(~~28)~H~~~~~~~~~~~~~~~")}},
        // A row of height 0 does not advance the count.
        {104, 5, 2, {S("(~~21)~A~~~~~~~~~~~~~~~(~~22)~B~~~~~~~~~~~~~~~(~~24)~D~~~~~~~~~~~~~~~(~~25)~E~~~~~~~~~~~~~~~")}},
    };
    for (const Case& c : cases) {
        // Joins both numbers in one trace value: MMC 103 with 5 rows shows as 10305.
        SCOPED_TRACE(c.mmc * 100 + c.rows);
        GridModel grid;
        FillGrid(grid, listSheet(c.rows));
        if (c.hiddenRow >= 0)
            grid.setRowHeight(grid.fixedRows() + c.hiddenRow, 0);
        const QStringList lines = PrintLines(c.mmc, grid);
        EXPECT_EQ(lines, c.expected);
        // Each station takes 23 characters: 6 for the bracketed number, 1 space and 16 for the
        // name. Four of them make 92, so the trailing spaces of the last name are part of the
        // line.
        EXPECT_EQ(lines.first().size(), 92);
    }
}

// This sheet lists the entries of one station, so the station number comes from the trimmed group
// text and not from a column. Entries after the first are indented by the width of that prefix.
// The range takes its label from column 3, the end of the range, and a missing start leaves just
// 17.
TEST(Print100, Mmc105PrintsTheStationOnceAndItsEntriesBelow)
{
    GridModel grid;
    FillGrid(grid, {1,
                    {"No", "Number", "Start", "Time"},
                    {},
                    {{"1", "5551234", "08", "17"}, {"2", "", "", "17"}, {"10", "0123456789012345678901", "", ""}}});
    PrintSheet sheet;
    sheet.groupText = " 201 ";
    EXPECT_EQ(PrintLines(105, grid, sheet), Lines({
                                                S("(~201)~[~1]~Number:~5551234~~~~~~~~~~~Time:~08-17"),
                                                S("~~~~~~~[~2]~Number:~~~~~~~~~~~~~~~~~~~Time:~17"),
        // A text longer than its width is kept whole.
                                                S("~~~~~~~[10]~Number:~0123456789012345678901Time:~"),
                                            }));
}

// Headings and values carry their column number, so an expected line shows directly which columns
// were read. Columns 28 and 29 get bare numbers instead, to test the labels of page 4.
SheetShape mmc108Sheet()
{
    SheetShape shape{2, {"Port", "Station"}, {}, {}};
    QStringList values;
    for (int c = 2; c < 35; ++c) {
        shape.headings << QString("H%1").arg(c);
        values << QString("v%1").arg(c);
    }
    shape.headings[28] = "1";
    shape.headings[29] = "12";
    shape.rows.push_back(StationRow(0, "201", values));
    return shape;
}

// The caption of the group selector picks a fixed run of columns: page 0 takes 2 to 8, page 1
// takes 9 to 15, page 2 takes 16 to 22, page 3 takes 23 to 27 and page 4 takes 28 to 34. Labels on
// page 4 have two characters, so H30 prints as 30. Captions 5 and 1.5 match no page.
TEST(Print100, Mmc108PrintsThePageOfColumnsTheGroupSelectorShows)
{
    struct Case {
        const char* page;
        QStringList rowLines;
    };
    const Case cases[] = {
        {"0", {S("(~201)~H2:~v2~~~~~~~~~~H3:~v3~~~~~~~~~~H4:~v4~~~~~~~~~~H5:~v5~~~~~~~~~~~~~~~~~~~~~~"), S("~~~~~~~H6:~v6~~~~~~~~~~H7:~v7~~~~~~~~~~~~~~~~~~~~~~~~~~H8:~v8")}},
        {"1", {S("(~201)~H9:~v9~~~~H10:~v10~~H11:~v11~~H12:~v12~~H13:~v13~~H14:~v14~~H15:~v15~~")}},
        {"2", {S("(~201)~H16:~v16~~~~~~~~~~~~H17:~v17~~~~~~~~~~~~H18:~v18~~~~~~~~~~~~H19:~v19~~~~~~~~~~~~"), S("~~~~~~~H20:~v20~~~~~~~~~~~~H21:~v21~~~~~~~~~~~~H22:~v22~~~~~~~~~~~~")}},
        {"3", {S("(~201)~H23:~v23~~~~H24:~v24~~~~H25:~v25~~~~H26:~v26~~~~H27:~v27~~~~")}},
        // Headings 1 and 12 print as 01 and 12.
        {"4", {S("(~201)~01:~v28~~~~~12:~v29~~~~~30:~v30~~~~~31:~v31~~~~~32:~v32~~~~~33:~v33~~~~~34:~v34~~~~~")}},
        {"5", {}},
        {"1.5", {}},
        // A caption without a leading number counts as page 0.
        {"x", {S("(~201)~H2:~v2~~~~~~~~~~H3:~v3~~~~~~~~~~H4:~v4~~~~~~~~~~H5:~v5~~~~~~~~~~~~~~~~~~~~~~"), S("~~~~~~~H6:~v6~~~~~~~~~~H7:~v7~~~~~~~~~~~~~~~~~~~~~~~~~~H8:~v8")}},
    };
    GridModel grid;
    FillGrid(grid, mmc108Sheet());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        PrintSheet sheet;
        sheet.groupLabel = "Page";
        sheet.groupText = "1-7";
        sheet.groupIndexCaption = c.page;
        // The title comes first on each page and stays alone when the caption selects no columns.
        EXPECT_EQ(PrintLines(108, grid, sheet), QStringList{S("(~Page:~1-7~)")} + c.rowLines);
    }
}

// Unlike MMC 102, this layout does not look at column widths: Ring in column 3 still prints at
// width 0.
TEST(Print100, Mmc109PrintsEveryColumnAlsoOneOfWidthZero)
{
    GridModel grid;
    FillGrid(grid, {2, {"Port", "Station", "COS", "Ring"}, {}, {StationRow(0, "201", {"1", "Normal"})}});
    grid.setColWidth(3, 0);
    EXPECT_EQ(PrintLines(109, grid), Lines({S("(~201)~COS:~1~~~~~~~~~~~~~~~~~~~Ring:~Normal~~~~~~~~~~~~~")}));
}

TEST(Print100, RowsOfHeightZeroAreLeftOutAndOthersKeepTheirOrder)
{
    GridModel grid;
    FillGrid(grid, mmc100Sheet());
    // Row 0 holds the headings, so row 2 is the second station, 202, and row 3 is station 2001.
    grid.setRowHeight(2, 0);
    // The hidden flag alone does not leave a row out.
    grid.setRowHidden(3, true);
    EXPECT_EQ(PrintLines(100, grid), Lines({
                                         S("(~201)~Type:~Normal~~~~~~~~Name:~Reception~~~~~"),
                                         S("(2001)~Type:~Off~~~~~~~~~~~Name:~Store~~~~~~~~~"),
                                     }));
}

} // namespace
