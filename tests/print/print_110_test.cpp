// The print layouts of MMC 110 to 199 on grids shaped as their sheets.
#include "print_fixture.h"
#include "print_test_text.h"
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

namespace {

// Five value columns are not a multiple of three, so each station needs a second, shorter line.
// Each station has one empty value, in a different column.
SheetShape mmc110Sheet()
{
    return {2,
            {"Port", "Station", "COS", "Ring", "Pickup", "Hunt", "Forward"},
            {},
            {StationRow(0, "201", {"1", "Normal", "2", "", "Yes"}), StationRow(1, "202", {"3", "Off", "4", "1", ""})}};
}

// A station always starts a new line, even when the line before has room left. The number stands
// on the first line only, and the second is indented by its width. Values take 7 places: Normal is
// followed by one space and 1 by six. An empty value keeps its label and its places.
TEST(Print110, Mmc110PrintsThreeLabelledItemsALine)
{
    GridModel grid;
    FillGrid(grid, mmc110Sheet());
    EXPECT_EQ(PrintLines(110, grid), Lines({
                                         S("(~201)~COS~~~~~~~~~~~~~:~1~~~~~~Ring~~~~~~~~~~~~:~Normal~Pickup~~~~~~~~~~:~2~~~~~~"),
                                         S("~~~~~~~Hunt~~~~~~~~~~~~:~~~~~~~~Forward~~~~~~~~~:~Yes~~~~"),
                                         S("(~202)~COS~~~~~~~~~~~~~:~3~~~~~~Ring~~~~~~~~~~~~:~Off~~~~Pickup~~~~~~~~~~:~4~~~~~~"),
                                         S("~~~~~~~Hunt~~~~~~~~~~~~:~1~~~~~~Forward~~~~~~~~~:~~~~~~~~"),
                                     }));
}

TEST(Print110, Mmc110LeavesOutColumnsOfWidthZeroWithoutCountingThem)
{
    GridModel grid;
    FillGrid(grid, mmc110Sheet());
    // Column 4 is Pickup. Without it Hunt takes the third place of the first line and Forward is
    // left alone on the second. Row 1 is station 201, so only 202 prints.
    grid.setColWidth(4, 0);
    grid.setRowHeight(1, 0);
    EXPECT_EQ(PrintLines(110, grid), Lines({
                                         S("(~202)~COS~~~~~~~~~~~~~:~3~~~~~~Ring~~~~~~~~~~~~:~Off~~~~Hunt~~~~~~~~~~~~:~1~~~~~~"),
                                         S("~~~~~~~Forward~~~~~~~~~:~~~~~~~~"),
                                     }));
}

// Covers 113, 116, 123, 124 and the whole run from 126 to 198. An empty result holds both for a
// number without a layout and for a layout that appends nothing.
TEST(Print110, NumbersWithoutALayoutAppendNothing)
{
    GridModel grid;
    FillGrid(grid, mmc110Sheet());
    std::vector<int> numbers = {113, 116, 123, 124};
    for (int mmc = 126; mmc <= 198; ++mmc)
        numbers.push_back(mmc);
    for (const int mmc : numbers) {
        SCOPED_TRACE(mmc);
        EXPECT_TRUE(PrintLines(mmc, grid).isEmpty());
    }
}

// Row i is station 21 + i with the value i + 3 behind the prefix, so station 21 has 3 and station
// 28 has 10. From the eighth row on the values are one character longer, which tests the padding.
SheetShape packedSheet(int count, const QString& valuePrefix)
{
    SheetShape shape{2, {"Port", "Station", "Value"}, {}, {}};
    for (int i = 0; i < count; ++i)
        shape.rows.push_back(StationRow(i, QString::number(21 + i), {valuePrefix + QString::number(i + 3)}));
    return shape;
}

// Each station takes 10 characters, 3 of them for the value, so 3 is followed by two spaces and 10
// by one. Twenty stations give two full lines of nine and a closing line of two.
TEST(Print110, Mmc111PacksNineStationsALine)
{
    GridModel grid;
    FillGrid(grid, packedSheet(20, ""));
    EXPECT_EQ(PrintLines(111, grid), Lines({
                                         S("(~~21)~3~~(~~22)~4~~(~~23)~5~~(~~24)~6~~(~~25)~7~~(~~26)~8~~(~~27)~9~~(~~28)~10~(~~29)~11~"),
                                         S("(~~30)~12~(~~31)~13~(~~32)~14~(~~33)~15~(~~34)~16~(~~35)~17~(~~36)~18~(~~37)~19~(~~38)~20~"),
                                         S("(~~39)~21~(~~40)~22~"),
                                     }));
}

// MMC 121 puts four stations on a line and MMC 122 puts eight. Four visible rows of MMC 121 end
// exactly with the line, so no empty line may follow. Nine rows of MMC 122 leave one station for a
// closing line.
TEST(Print110, PackedListsCloseOnlyALineThatHoldsSomething)
{
    struct Case {
        int mmc;
        int rows;
        int hiddenRow;
        QStringList expected;
    };
    const QString fourOf121 = S("(~~21)~n3~~~~~~~~~~~~~(~~22)~n4~~~~~~~~~~~~~(~~23)~n5~~~~~~~~~~~~~(~~24)~n6~~~~~~~~~~~~~");
    const Case cases[] = {
        {121, 4, -1, {fourOf121}},
        // A row of height 0 neither prints nor counts.
        {121, 5, 2, {S("(~~21)~n3~~~~~~~~~~~~~(~~22)~n4~~~~~~~~~~~~~(~~24)~n6~~~~~~~~~~~~~(~~25)~n7~~~~~~~~~~~~~")}},
        {122, 9, -1, {S("(~~21)~n3~~(~~22)~n4~~(~~23)~n5~~(~~24)~n6~~(~~25)~n7~~(~~26)~n8~~(~~27)~n9~~(~~28)~n10~"), S("(~~29)~n11~")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmc * 100 + c.rows);
        GridModel grid;
        FillGrid(grid, packedSheet(c.rows, "n"));
        // The index counts data rows from 0 and fixedRows skips the heading: 2 is station 23 with
        // the value n5.
        if (c.hiddenRow >= 0)
            grid.setRowHeight(grid.fixedRows() + c.hiddenRow, 0);
        EXPECT_EQ(PrintLines(c.mmc, grid), c.expected);
    }
}

// Three groups of four columns start at 2, 6 and 10, each holding a kind, an hour, a minute and a
// destination. The group name stands in the first heading row above its first column. As the
// second heading row is not empty, FillGrid makes two heading rows and the data starts at grid row
// 2.
SheetShape mmc112Sheet()
{
    SheetShape shape{2, {}, {}, {}};
    // Fills both heading rows with blanks first, since the assignments below need the indexes to
    // exist.
    for (int c = 0; c < 14; ++c) {
        shape.headings << "";
        shape.secondHeadings << "";
    }
    shape.headings[0] = "Port";
    shape.headings[1] = "Station";
    shape.headings[2] = "Day";
    shape.headings[6] = "Night";
    shape.headings[10] = "Weekend";
    shape.secondHeadings[2] = "Kind";
    shape.secondHeadings[5] = "Dest";
    shape.secondHeadings[9] = "Other";   // only the first group's labels print
    shape.rows.push_back(StationRow(0, "21", {"X", "7", "5", "Y", "", "", "", "", "Z", "123", "", "201"}));
    return shape;
}

// Each group gets a line of its own, also one without values such as Night. Hour 7 and minute 5
// print as 07:05. The Weekend group has 123 but no minute, and an incomplete time prints as blanks
// around the colon.
TEST(Print110, Mmc112PrintsThreeLinesPerStation)
{
    ReferenceDbFixture reference;
    GridModel grid;
    FillGrid(grid, mmc112Sheet());
    EXPECT_EQ(PrintLines(112, grid), Lines({
                                         S("(~~21)~[Day]~Kind:~X~~~~~~~~~Time:~(07:05)~~~~~Dest:~Y~~~~~~~~~~~~~~~"),
                                         S("~~~~~~~[Night]~Kind:~~~~~~~~~~~Time:~(~~:~~)~~~~~Dest:~~~~~~~~~~~~~~~~~"),
                                         S("~~~~~~~[Weekend]~Kind:~Z~~~~~~~~~Time:~(~~:~~)~~~~~Dest:~201~~~~~~~~~~~~~"),
                                     }));
}

// After Mode and Delay come five groups of three columns, starting at 4, 7, 10, 13 and 16. The
// argument must hold 15 values to fill columns 4 to 18. Each group heading names its own start
// column, so G7 begins at column 7.
SheetShape mmc115Sheet(const QStringList& groups)
{
    SheetShape shape{2, {}, {}, {}};
    for (int c = 0; c < 19; ++c) {
        shape.headings << "";
        shape.secondHeadings << "";
    }
    shape.headings[0] = "Port";
    shape.headings[1] = "Station";
    for (const int g : {4, 7, 10, 13, 16})
        shape.headings[g] = QString("G%1").arg(g);
    shape.secondHeadings[2] = "Mode";
    shape.secondHeadings[3] = "Delay";
    shape.rows.push_back(StationRow(0, "201", QStringList{"Auto", "5"} + groups));
    return shape;
}

// Five groups of kind and two numbers: G4 is a complete Split, G7 a complete Time, G10 lacks its
// first number, G13 lacks its kind, and G16 has a number of three digits.
const QStringList kMmc115Groups = {"Split", "3", "15", "Time", "3", "15", "Split", "", "15",
                                   "", "1", "2", "Time", "123", "5"};

// The kind in a group is compared with the text of entry 2 in the value list. On a match 3 and 15
// print unpadded as 3/15, otherwise as 03:15. A group with one of its three cells empty prints
// only its label. For G16 the last two digits of 123 are kept, which gives 23:05.
TEST(Print110, Mmc115PrintsAGroupAsValueListPairOrAsTime)
{
    struct Case {
        const char* name;
        bool withEntry2;
        QString g4;
    };
    const Case cases[] = {
        {"the value-list text of entry 2 prints a/b", true, "3/15"},
        {"without entry 2 every complete group prints as a time", false, "03:15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the entry 2 added in the first case is not in the
        // database of the second.
        ReferenceDbFixture reference;
        if (c.withEntry2)
            reference.addItemSelect(115, 2, "Split");
        reference.addItemSelect(115, 1, "Time");
        GridModel grid;
        FillGrid(grid, mmc115Sheet(kMmc115Groups));
        // Only G4 differs between the cases, so its text is padded here to the 12 places of a
        // group value: 3/15 gets eight spaces and 03:15 gets seven.
        EXPECT_EQ(PrintLines(115, grid), Lines({
                                             S("(~201)~Mode:~Auto~~~Delay:~5"),
                                             S("~~~~~~~G4:~") + (c.g4 + QString(12, ' ')).left(12)
                                                 + S("G7:~03:15~~~~~~~G10:~~~~~~~~~~~~~"),
                                             S("~~~~~~~G13:~~~~~~~~~~~~~G16:~23:05~~~~~~~"),
                                         }));
    }
}

TEST(Print110, Mmc115LeavesOutGroupsOfWidthZero)
{
    ReferenceDbFixture reference;
    GridModel grid;
    FillGrid(grid, mmc115Sheet(kMmc115Groups));
    // Columns 4 and 10 are the first columns of G4 and G10. Width 0 there drops the whole group,
    // though its other two columns keep their width. The three groups left fill one line, and no
    // closing line follows.
    grid.setColWidth(4, 0);
    grid.setColWidth(10, 0);
    EXPECT_EQ(PrintLines(115, grid), Lines({
                                         S("(~201)~Mode:~Auto~~~Delay:~5"),
                                         S("~~~~~~~G7:~03:15~~~~~~~G13:~~~~~~~~~~~~~G16:~23:05~~~~~~~"),
                                     }));
}

// The entries of one station, without a station column. Number 12 stands before 3, so the expected
// lines show that the order of the rows is kept and nothing is sorted by number.
SheetShape mmc117Sheet()
{
    return {1, {"No", "Name"}, {}, {{"1", "John"}, {"2", ""}, {"12", "Mary"}, {"3", "Bob"}}};
}

// The station number comes from the group text. An entry with an empty name still takes its full
// place, which keeps the third one aligned. The fourth entry goes to a second line, indented by
// the width of the prefix.
TEST(Print110, Mmc117ListsTheStationsEntriesThreeALine)
{
    struct Case {
        const char* name;
        bool rowsVisible;
        QStringList expected;
    };
    const Case cases[] = {
        {"four entries", true, {
                                   S("(~201)~(~1)~John~~~~~~~~~~~~~~~~(~2)~~~~~~~~~~~~~~~~~~~~~(12)~Mary~~~~~~~~~~~~~~~~"),
                                   S("~~~~~~~(~3)~Bob~~~~~~~~~~~~~~~~~"),
                               }},
        {"no visible entry: the group prefix alone", false, {S("(~201)~")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGrid(grid, mmc117Sheet());
        // Heights are set to 0 only after FillGrid, which sets them to 300.
        if (!c.rowsVisible) {
            for (int r = grid.fixedRows(); r < grid.rows(); ++r)
                grid.setRowHeight(r, 0);
        }
        PrintSheet sheet;
        sheet.groupText = "201";
        EXPECT_EQ(PrintLines(117, grid, sheet), c.expected);
    }
}

// Behind number and name stand four pairs of start and end at columns 2-3, 4-5, 6-7 and 8-9. The
// first entry has a full pair, an end alone, a start alone and an empty pair. The second has an
// empty name and only its last pair filled.
SheetShape mmc118Sheet()
{
    return {1,
            {"No", "Name", "Mon", "Mon", "Tue", "Tue", "Wed", "Wed", "Thu", "Thu"},
            {},
            {{"1", "Alice", "08", "17", "", "17", "08", "", "", ""}, {"2", "", "", "", "", "", "", "", "09", "10"}}};
}

// Each entry starts with a line for its name, and its ranges follow two to a line with a deeper
// indent. The station number stands before the first entry only. With no visible entry nothing
// prints, whereas MMC 117 still prints the station prefix.
TEST(Print110, Mmc118PrintsEachEntryWithItsRangesTwoALine)
{
    struct Case {
        const char* name;
        int hiddenCol;
        int hiddenRow;
        QStringList expected;
    };
    const Case cases[] = {
        {"two entries, four pairs", -1, -1, {
                                                S("(~201)~[~1]~Name:~Alice"),
                                                S("~~~~~~~~~~~~Mon:~08-17~~~~~~~~~~~~~~~~~~~~~~~~~Tue:~17~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                S("~~~~~~~~~~~~Wed:~08~~~~~~~~~~~~~~~~~~~~~~~~~~~~Thu:~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                S("~~~~~~~[~2]~Name:~"),
                                                S("~~~~~~~~~~~~Mon:~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~Tue:~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                S("~~~~~~~~~~~~Wed:~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~Thu:~09-10~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                            }},
        {"three pairs: a closing line of one item", 4, 2, {
                                                              S("(~201)~[~1]~Name:~Alice"),
                                                              S("~~~~~~~~~~~~Mon:~08-17~~~~~~~~~~~~~~~~~~~~~~~~~Wed:~08~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                              S("~~~~~~~~~~~~Thu:~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                                          }},
        {"no visible entry prints nothing", -1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGrid(grid, mmc118Sheet());
        // Column 4 starts the Tue pair, so width 0 there removes both of its columns. Wed moves up
        // beside Mon, and Thu is left for a closing line.
        if (c.hiddenCol >= 0)
            grid.setColWidth(c.hiddenCol, 0);
        // Here hiddenRow is a grid row and not an index into the data rows: 2 is the second entry,
        // as row 0 holds the headings. The value 0 stands for both entries and -1 for none.
        if (c.hiddenRow == 0) {
            grid.setRowHeight(1, 0);
            grid.setRowHeight(2, 0);
        } else if (c.hiddenRow > 0) {
            grid.setRowHeight(c.hiddenRow, 0);
        }
        PrintSheet sheet;
        sheet.groupText = "201";
        EXPECT_EQ(PrintLines(118, grid, sheet), c.expected);
    }
}

// Both layouts print the same labels and differ in the padding of the values. MMC 114 gives a
// value 5 places, so 1 gets four spaces and the six letters of Normal run past the field uncut.
// With both value columns at width 0 the station prefix is still printed.
TEST(Print110, Mmc114And119PrintLabelledValuesOnOneLine)
{
    struct Case {
        int mmc;
        bool allWidthsZero;
        QStringList expected;
    };
    const Case cases[] = {
        // A value longer than its width is kept whole.
        {114, false, {S("(~201)~COS:~1~~~~Ring:~Normal")}},
        {119, false, {S("(~201)~COS:~1~~~~~~~~~~~~~~Ring:~Normal~~~~~~~~~")}},
        {114, true, {S("(~201)~")}},
        {119, true, {S("(~201)~")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmc);
        GridModel grid;
        FillGrid(grid, {2, {"Port", "Station", "COS", "Ring"}, {}, {StationRow(0, "201", {"1", "Normal"})}});
        if (c.allWidthsZero) {
            grid.setColWidth(2, 0);
            grid.setColWidth(3, 0);
        }
        EXPECT_EQ(PrintLines(c.mmc, grid), c.expected);
    }
}

// Labels are padded to 12 places, counted on the heading before trimming. " Mode " has 6
// characters and gets 6 spaces, but prints as Mode, so its colon stands two places further left
// than that of Line. A heading of 16 characters gets no padding and is not cut.
TEST(Print110, Mmc120PadsLabelsOnTheHeadingAsTheSheetHoldsIt)
{
    struct Case {
        const char* name;
        std::vector<int> zeroCols;
        QStringList expected;
    };
    // Columns 2 to 4 belong to the first line and columns 5 to 7 to the second. Leaving out column
    // 3 moves Level to the left within its line but does not pull Delay up, unlike MMC 110, where
    // later items fill the gap.
    const Case cases[] = {
        {"all columns", {}, {
                                S("(~201)~Line~~~~~~~~:~1~~~~~~~~~~~~~~~~~Mode~~~~~~:~On~~~~~~~~~~Level~~~~~~~:~3~~~~~~~~~~~"),
                                S("~~~~~~~Delay~~~~~~~:~5~~~~~~~~~~~~~~~~~Tone~~~~~~~~:~A~~~~~~~~~~~VeryLongHeadingX:~x~~~~~~~~~~~"),
                            }},
        {"column 3 left out alone", {3}, {
                                             S("(~201)~Line~~~~~~~~:~1~~~~~~~~~~~~~~~~~Level~~~~~~~:~3~~~~~~~~~~~"),
                                             S("~~~~~~~Delay~~~~~~~:~5~~~~~~~~~~~~~~~~~Tone~~~~~~~~:~A~~~~~~~~~~~VeryLongHeadingX:~x~~~~~~~~~~~"),
                                         }},
        {"every column left out: both lines still print", {2, 3, 4, 5, 6, 7}, {S("(~201)~"), S("~~~~~~~")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridModel grid;
        FillGrid(grid, {2,
                        {"Port", "Station", "Line", " Mode ", "Level", "Delay", "Tone", "VeryLongHeadingX"},
                        {},
                        {StationRow(0, "201", {"1", "On", "3", "5", "A", "x"})}});
        for (const int col : c.zeroCols)
            grid.setColWidth(col, 0);
        EXPECT_EQ(PrintLines(120, grid), c.expected);
    }
}

// The width of a column plays no part here: Hunt in column 4 has width 0 and still prints. As the
// third item it goes to a second line, with its label and an empty value.
TEST(Print110, Mmc125PrintsEveryColumnTwoALineAlsoOneOfWidthZero)
{
    GridModel grid;
    FillGrid(grid, {2, {"Port", "Station", "COS", "Ring", "Hunt"}, {}, {StationRow(0, "201", {"1", "Normal", ""})}});
    grid.setColWidth(4, 0);
    EXPECT_EQ(PrintLines(125, grid), Lines({
                                         S("(~201)~COS~~~~~~~~~~~:~1~~~~~~~~~~~~~~~~~~~~~~~Ring~~~~~~~~~~:~Normal~~~~~~~~~~~~~~~~~~"),
                                         S("~~~~~~~Hunt~~~~~~~~~~:~~~~~~~~~~~~~~~~~~~~~~~~~"),
                                     }));
}

// This sheet has no fixed columns and no station, so each row gives one line without a prefix.
// Name and part are trimmed before they are joined, and the padding is applied to the joined
// label. A row of empty cells is not skipped: it prints the underscore and the colon.
TEST(Print110, Mmc199JoinsTheTwoLabelPartsWithAnUnderscore)
{
    GridModel grid;
    FillGrid(grid, {0, {"Name", "Part", "Value"}, {}, {{" Timer ", "A", "10"}, {"", "", ""}}});
    EXPECT_EQ(PrintLines(199, grid), Lines({
                                         S("Timer_A~~~~~~~~~~~~~~~~~~~~~~~~~:~10"),
                                         S("_~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~:~"),
                                     }));
}

} // namespace
