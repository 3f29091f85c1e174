/*
 * Checks the grids that DrawLayoutException builds for single MMCs, calling it directly on the
 * fixture's sheet rather than through the installed hook. Most tests first clear the MMC's
 * reference rows and add their own, so the expected cells depend on known texts and not on the
 * shipped data. They then draw once or more and read back sizes, widths, alignments, hidden rows
 * or columns and cell texts from the first or the second grid.
 */
#include "exception_fixture.h"
#include "core/globals.h"
#include "sheet/layout_exception_procs.h"

namespace q40::test {

// MMC 807 lays out its second grid: nine rows, two columns, labels from the sheet texts 40..47.
TEST_F(ExceptionTest, Mmc807LaysOutTheSecondGrid)
{
    clearReference(QStringLiteral("mmc_text"), 807);
    for (int id = 40; id <= 47; ++id)
        addSheetText(807, id, QStringLiteral("Label %1").arg(id));
    DrawLayoutException(sheet, 807, 0);

    const GridModel& toll = sheet.grdToll();
    EXPECT_EQ(toll.rows(), 9);
    EXPECT_EQ(toll.cols(), 2);
    EXPECT_EQ(toll.fixedRows(), 1);
    EXPECT_EQ(toll.fixedCols(), 1);
    EXPECT_EQ(toll.colWidth(0), 3000);
    EXPECT_EQ(toll.colWidth(1), 1300);
    EXPECT_EQ(toll.colAlignment(0), int(Alignment::CenterCenter));
    EXPECT_EQ(toll.colAlignment(1), int(Alignment::CenterCenter));
    EXPECT_EQ(toll.textMatrix(0, 0), lang(8289));
    EXPECT_EQ(toll.textMatrix(0, 1), lang(8546));
    // Row 0 holds the headings, so text id 40 lands in row 1 and id 47 in row 8, which is 39 + r.
    for (int r = 1; r <= 8; ++r)
        EXPECT_EQ(toll.textMatrix(r, 0), QStringLiteral("Label %1").arg(39 + r));
    EXPECT_EQ(groupEntries(), (QStringList{lang(8723), lang(8724)}));
}

TEST_F(ExceptionTest, Mmc806LaysOutThePortGrid)
{
    DrawLayoutException(sheet, 806, 0);
    const GridModel& toll = sheet.grdToll();
    EXPECT_EQ(toll.cols(), 3);
    EXPECT_EQ(toll.fixedRows(), 1);
    // The hidden column 0 still counts as fixed, so the first column that is not fixed is 2.
    EXPECT_EQ(toll.fixedCols(), 2);
    EXPECT_FALSE(toll.colShown(0));
    EXPECT_EQ(toll.colWidth(1), 1100);
    EXPECT_EQ(toll.colWidth(2), 2200);
    EXPECT_EQ(toll.textMatrix(0, 1), lang(8382));
    EXPECT_EQ(toll.textMatrix(0, 2), lang(8180));
    EXPECT_EQ(groupEntries(), (QStringList{"1", "2"}));
}

// One row per applicable item; item 11 of MMC 501 only with option 5.
TEST_F(ExceptionTest, ItemRowsFollowTheReferenceItems)
{
    clearReference(QStringLiteral("item_info"), 501);
    // The items are added out of order on purpose: the rows are expected by ascending id, not in
    // the order of insertion.
    addItemInfo(501, 12, QStringLiteral("Wake-up"), QStringLiteral("3"));
    addItemInfo(501, 10, QStringLiteral("Check-in"), QVariant());
    addItemInfo(501, 11, QStringLiteral("Hotel only"), QStringLiteral("1"));
    // Item 13 differs by its version text, which does not apply at the fixture's database version
    // 411, so it is missing from both expected lists.
    addItemInfo(501, 13, QStringLiteral("Old"), QStringLiteral("1"), QStringLiteral("0000000100"));
    // Both passes draw on the same sheet, so the second also shows that a new layout replaces the
    // earlier rows instead of adding to them.
    for (const bool option : {false, true}) {
        gOptOn5 = option;
        DrawLayoutException(sheet, 501, 0);
        const GridModel& grid = sheet.grdForm();
        QStringList ids;
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            ids << grid.textMatrix(r, 0);
        EXPECT_EQ(ids, option ? QStringList({"10", "11", "12"}) : QStringList({"10", "12"}));
        EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("Check-in"));
        // The Null default of item 10 shows as an empty text.
        EXPECT_EQ(grid.textMatrix(1, 2), QString());
        EXPECT_EQ(grid.textMatrix(grid.rows() - 1, 2), QStringLiteral("3"));
        EXPECT_EQ(grid.cellAlignmentAt(1, 1), int(Alignment::LeftCenter));
    }
}

// MMC 210 keeps one default digit per country: the one at the country id + 1.
TEST_F(ExceptionTest, Mmc210TakesTheDefaultOfTheCountry)
{
    clearReference(QStringLiteral("item_info"), 210);
    addItemInfo(210, 0, QStringLiteral("Ring"), QStringLiteral("1234"));
    // Country 2 takes the third digit, counted from one, so "1234" gives "3". SetUp puts the
    // country back to 1 for the next test.
    gCountryId = 2;
    DrawLayoutException(sheet, 210, 0);
    EXPECT_EQ(sheet.grdForm().textMatrix(1, 2), QStringLiteral("3"));
}

// MMC 300: one column per item, only the names row shown.
TEST_F(ExceptionTest, Mmc300LaysOutOneColumnPerItem)
{
    clearReference(QStringLiteral("item_info"), 300);
    addItemInfo(300, 4, QStringLiteral("Busy Lamp"), QStringLiteral("0101"));
    addItemInfo(300, 2, QStringLiteral("Auto Answer"), QStringLiteral("1020"));
    GridModel& grid = sheet.grdForm();
    // The layout fills rows 0 to 2 with id, name and default, so the grid gets three fixed rows
    // and one more below them.
    grid.setRows(4);
    grid.setFixedRows(3);
    DrawLayoutException(sheet, 300, 0);
    // Stops the test here if the column count is wrong, because the checks below read columns c
    // and c + 1.
    ASSERT_EQ(grid.cols(), grid.fixedCols() + 2);
    const int c = grid.fixedCols();
    EXPECT_EQ(grid.textMatrix(0, c), QStringLiteral("2"));
    EXPECT_EQ(grid.textMatrix(1, c), QStringLiteral("Auto Answer"));
    EXPECT_EQ(grid.textMatrix(2, c), QStringLiteral("0"));   // country 1: second digit
    EXPECT_EQ(grid.textMatrix(2, c + 1), QStringLiteral("1"));
    EXPECT_EQ(grid.colWidth(c), 1600);
    EXPECT_FALSE(grid.rowShown(0));
    EXPECT_TRUE(grid.rowShown(1));
    EXPECT_FALSE(grid.rowShown(2));
}

TEST_F(ExceptionTest, Mmc409HeaderRow)
{
    clearReference(QStringLiteral("mmc_text"), 409);
    for (int id = 2; id <= 19; ++id)
        addSheetText(409, id, QStringLiteral("T%1").arg(id));
    GridModel& grid = sheet.grdForm();
    // The last column checked is 62, so the grid needs 63 columns before the header is written.
    grid.setCols(63);
    DrawLayoutException(sheet, 409, 0);
    // The samples sit at the edges of the header's runs. Columns 9 and 14 show text ids 12 and 17,
    // which is the column plus 3; 15 and 20 show 1 and 6; 33 and 62 show 1 and 30, the column
    // minus 32. Columns 21 to 32 are twelve but end at 6, so the number cannot rise by one per
    // column there.
    const std::pair<int, QString> expected[] = {
        {2, "T2"},
        {6, "T6"},
        {7, "T18"},
        {8, "T19"},
        {9, "T12"},
        {14, "T17"},
        {15, "1"},
        {20, "6"},
        {21, "1"},
        {32, "6"},
        {33, "1"},
        {62, "30"},
    };
    for (const auto& [col, text] : expected)
        EXPECT_EQ(grid.textMatrix(0, col), text) << "column " << col;
}

} // namespace q40::test
