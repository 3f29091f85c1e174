// Laying a sheet out from sheet_draw and mmc_text, on a sheet without a window (the layout
// code works on gActiveSheet whatever it is).
#include "core/globals.h"
#include "core/request_list.h"
#include "sheet/layout_exceptions.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_messages.h"
#include "sheet/windowless_sheet.h"
#include "sheet_fixture.h"
#include <cctype>
#include <string>

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kMmc = 150;   // an MMC of the 100 group whose layout the tests write

// Builds the texts t0, t1 and so on, keyed by title number, so that a cell's content tells which
// number the layout gave that cell.
std::map<int, QString> numberedTexts(int count)
{
    std::map<int, QString> texts;
    for (int i = 0; i < count; ++i)
        texts[i] = QStringLiteral("t%1").arg(i);
    return texts;
}

class LayoutTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        // The layout code draws on gActiveSheet, so the windowless sheet has to be in place before
        // a test calls Draw_SheetOfMmc.
        gActiveSheet = &sheet_;
        RegisterRecordingGroups(calls_);
    }
    void TearDown() override
    {
        // sheet_ dies with the fixture object, so the global pointer is cleared first and cannot
        // dangle into the next test.
        gActiveSheet = nullptr;
        SheetFixture::TearDown();
    }
    GridModel& grid() { return sheet_.grdForm(); }

    WindowlessSheet sheet_;
    GroupCalls calls_;
};

TEST_F(LayoutTest, TitlesAreNumberedAcrossFixedRowsThenDownTheFixedColumns)
{
    LayoutRow row;
    row.fixedRows = 2;
    row.fixedCols = 1;
    row.cols = 4;
    row.rows = 5;
    row.heights = {300, 400};
    setLayout(kMmc, row);
    // Numbering runs on from the fixed rows into the fixed column: two rows of 4 take 0 to 7, then
    // column 0 of rows 2 to 4 takes 8 to 10. That makes 11 titles, so t11 has no cell.
    setTexts(kMmc, numberedTexts(12));

    Draw_SheetOfMmc(kMmc, 0, 0);

    const QStringList expected[] = {
        {"t0", "t1", "t2", "t3"},
        {"t4", "t5", "t6", "t7"},
        {"t8", "", "", ""},
        {"t9", "", "", ""},
        {"t10", "", "", ""},
    };
    // The size is asserted, not just expected, because the loops below read every cell of a 5 by 4
    // grid.
    ASSERT_EQ(grid().rows(), 5);
    ASSERT_EQ(grid().cols(), 4);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(grid().textMatrix(r, c), expected[r][c]) << "cell " << r << "," << c;
    }
    EXPECT_EQ(grid().rowHeight(0), 300);
    EXPECT_EQ(grid().rowHeight(1), 400);
    EXPECT_EQ(grid().rowHeight(2), kDataRowHeight);
    EXPECT_EQ(grid().colAlignment(3), int(Alignment::CenterCenter));
    EXPECT_TRUE(grid().wordWrap());
    EXPECT_EQ(calls_.filled.size(), 1u) << "the layout ends by filling the sheet";
}

TEST_F(LayoutTest, MissingTitleNumbersLeaveTheirCellsEmpty)
{
    LayoutRow row;
    row.cols = 3;
    setLayout(kMmc, row);
    // Number 1 has no text but still uses up its column: "Name" has number 2 and must land in
    // column 2, not move up to column 1.
    setTexts(kMmc, {{0, "Port"}, {2, "Name"}});

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(grid().textMatrix(0, 0), "Port");
    EXPECT_EQ(grid().textMatrix(0, 1), "");
    EXPECT_EQ(grid().textMatrix(0, 2), "Name");
}

TEST_F(LayoutTest, Mmc997TitlesNameSixColumnsThenCountBytesInHex)
{
    LayoutRow row;
    row.fixedRows = 2;
    row.fixedCols = 1;
    // Six named columns and 32 range columns. A range column c starts at (c - 6) * 8, so column 8
    // runs from 16 to 24, written "10 ~ 18", and column 37 from 248 to 256, where hex 100 is cut
    // to "00".
    row.cols = 38;
    row.rows = 2;
    row.heights = {300, 300};
    setLayout(997, row);
    // Seven texts are enough: t0 to t5 are repeated in both fixed rows, and t6 heads all the range
    // columns in row 0.
    setTexts(997, numberedTexts(7));

    Draw_SheetOfMmc(997, 0, 0);

    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(grid().textMatrix(0, c), QStringLiteral("t%1").arg(c));
        EXPECT_EQ(grid().textMatrix(1, c), QStringLiteral("t%1").arg(c));
    }
    EXPECT_EQ(grid().textMatrix(0, 6), "t6");
    EXPECT_EQ(grid().textMatrix(0, 37), "t6");
    EXPECT_EQ(grid().textMatrix(1, 6), "00 ~ 08");
    EXPECT_EQ(grid().textMatrix(1, 7), "08 ~ 10");
    EXPECT_EQ(grid().textMatrix(1, 8), "10 ~ 18");
    EXPECT_EQ(grid().textMatrix(1, 37), "F8 ~ 00") << "the value 256 is cut to two digits";
}

TEST_F(LayoutTest, WidthsComeFromTheRowUpToColumn48AndColumn49IsAlways1100)
{
    LayoutRow row;
    row.cols = 50;
    row.widths = {{0, 700}, {48, 2000}};
    setLayout(kMmc, row);
    // The row must exist before this update. If the layout took this column for the width of
    // column 49, the last check would see 5000 instead of the default.
    gDbSheetInfo->execute(QStringLiteral("UPDATE sheet_draw SET reserved = 5000 WHERE mmc_no = ?"), {kMmc});

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(grid().colWidth(0), 700);
    EXPECT_EQ(grid().colWidth(1), kDefaultLayoutColWidth) << "a Null width";
    EXPECT_EQ(grid().colWidth(48), 2000);
    EXPECT_EQ(grid().colWidth(49), kDefaultLayoutColWidth) << "position 57 is not a width";
}

TEST_F(LayoutTest, NoApplicableRowShowsTheMessageAndNeitherLaysOutNorFills)
{
    LayoutRow row;
    row.cols = 6;
    row.version = QStringLiteral("0000000300");   // ends before the configuration's version
    setLayout(kMmc, row);
    // The grid gets a size and a text that differ from the layout's 6 columns, so an untouched
    // grid can be told from one that was laid out again.
    grid().setCols(2);
    grid().setRows(3);
    grid().setTextMatrix(2, 1, "kept");

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_TRUE(shownText(SheetText::NoLayout, SheetText::NoLayoutTitle));
    EXPECT_TRUE(calls_.filled.empty());
    EXPECT_EQ(grid().cols(), 2);
    EXPECT_EQ(grid().textMatrix(2, 1), "kept");
}

TEST_F(LayoutTest, TheFirstApplicableRowInTableOrderWins)
{
    LayoutRow old;
    // Each row has its own column count, so the count alone tells which row was used: 4 is out by
    // its version, 7 is the first that applies, and 9 applies too but comes later.
    old.cols = 4;
    old.version = QStringLiteral("0000000300");
    LayoutRow current;
    current.cols = 7;
    current.version = QStringLiteral("0040099999");
    LayoutRow later;
    later.cols = 9;
    setLayout(kMmc, old);
    addLayout(kMmc, current);
    addLayout(kMmc, later);

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(grid().cols(), 7);
}

TEST_F(LayoutTest, AFixedRowWithoutHeightEndsTheLayoutWithTheMessage)
{
    LayoutRow row;
    row.fixedRows = 2;
    row.rows = 6;
    row.heights = {300};   // no height for fixed row 1
    setLayout(kMmc, row);

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_TRUE(shownText(SheetText::NoLayout, SheetText::NoLayoutTitle));
    // Unlike the case without an applicable row, the grid has already been changed when the layout
    // gives up: the 6 rows asked for are not there, and no fill follows.
    EXPECT_EQ(grid().rows(), grid().fixedRows()) << "the grid keeps its fixed rows only";
    EXPECT_TRUE(calls_.filled.empty());
}

// A selector text and the visibility expected from it: character 0 decides about the tenant
// selector, character 1 about the group selector.
struct SelectorCase {
    const char* flags;
    bool tenant;
    bool group;
};

class SelectorFlagsTest : public LayoutTest, public ::testing::WithParamInterface<SelectorCase> {};

TEST_P(SelectorFlagsTest, EachCharacterShowsOrHidesOneSelector)
{
    LayoutRow row;
    row.selectors = QString::fromLatin1(GetParam().flags);
    setLayout(kMmc, row);
    setTexts(kMmc, {{300, "Tenant"}, {301, "Station"}});

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(sheet_.cboTenant().visible(), GetParam().tenant);
    EXPECT_EQ(sheet_.lblTenant().visible(), GetParam().tenant);
    EXPECT_EQ(sheet_.cboGroup().visible(), GetParam().group);
    EXPECT_EQ(sheet_.lblGroup().visible(), GetParam().group);
    EXPECT_EQ(sheet_.lblTenant().caption(), "Tenant");
    EXPECT_EQ(sheet_.lblGroup().caption(), "Station");
    // The list is filled and its first entry chosen even when the flags hide the selector.
    ASSERT_EQ(sheet_.cboTenant().listCount(), 2);
    EXPECT_EQ(sheet_.cboTenant().text(), "1");
}

// The cases pin down the reading of a character: the digits 1, 2 and 9 show a selector, while 0, a
// letter or a missing character hides it. So "x2" shows only the group and "9" only the tenant.
INSTANTIATE_TEST_SUITE_P(Flags, SelectorFlagsTest,
                         ::testing::Values(SelectorCase{"10", true, false}, SelectorCase{"01", false, true},
                                           SelectorCase{"11", true, true}, SelectorCase{"", false, false},
                                           SelectorCase{"x2", false, true}, SelectorCase{"9", true, false}),
                         [](const ::testing::TestParamInfo<SelectorCase>& info) {
                             const std::string flags = info.param.flags;
                             std::string name = flags.empty() ? "Empty" : "Flags_";
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // so other characters become underscores. The cast is needed because
                             // isalnum is undefined for negative char values.
                             for (char c : flags)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(LayoutTest, MergeTextSetsTheModeThenColumnsThenRows)
{
    LayoutRow row;
    row.fixedRows = 1;
    row.cols = 3;
    row.rows = 3;
    // The joined text is "21011": one character for the mode, then as many as there are columns,
    // then the rows from 0 on. Rows beyond the end of the text stay unmerged.
    row.merge = QStringLiteral("2"
                               "101"
                               "1");   // mode 2; columns 0 and 2; row 0; rows 1, 2 not reached
    setLayout(kMmc, row);

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(grid().mergeCells(), 2);
    EXPECT_TRUE(grid().mergeCol(0));
    EXPECT_FALSE(grid().mergeCol(1));
    EXPECT_TRUE(grid().mergeCol(2));
    EXPECT_TRUE(grid().mergeRow(0));
    EXPECT_FALSE(grid().mergeRow(1));
    EXPECT_FALSE(grid().mergeRow(2));
}

TEST_F(LayoutTest, MergeTextStartingWithZeroLeavesTheMergeSettingsAlone)
{
    // The columns must exist before column 1 can be marked. Mode 4 and that single mark differ
    // from what the layout text would set.
    grid().setCols(3);
    grid().setMergeCells(4);
    grid().setMergeCol(1, true);
    LayoutRow row;
    row.cols = 3;
    // Read like any other merge text this would set mode 0 and merge all three columns; the
    // leading 0 makes the layout skip the whole text.
    row.merge = QStringLiteral("0111");
    setLayout(kMmc, row);

    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(grid().mergeCells(), 4);
    EXPECT_FALSE(grid().mergeCol(0));
    EXPECT_TRUE(grid().mergeCol(1));
}

TEST_F(LayoutTest, Mmc701ListsTheChosenClassesAndAllForTheLast)
{
    LayoutRow row;
    row.selectors = QStringLiteral("11");
    setLayout(701, row);
    // The chosen values count from 0 and the list from 1, so 0 is shown as "1"; 30 is the last one
    // and is shown as "All".
    gSelectedPorts = {0, 30};

    Draw_SheetOfMmc(701, 0, 0);
    // A global that other tests would see; it is emptied before the first ASSERT, which could
    // leave the test early.
    gSelectedPorts.clear();

    ASSERT_EQ(sheet_.cboTenant().listCount(), 2);
    EXPECT_EQ(sheet_.cboTenant().list(0), "1");
    EXPECT_EQ(sheet_.cboTenant().list(1), "All");
    EXPECT_EQ(sheet_.cboTenant().text(), "1");
}

TEST_F(LayoutTest, TheSortColumnIsKeptForTheFillAnd255WhenNull)
{
    LayoutRow row;
    row.sortCol = 2;
    setLayout(kMmc, row);
    Draw_SheetOfMmc(kMmc, 0, 0);
    EXPECT_EQ(gSortColumn, 2);

    // The second draw must overwrite the 2 left by the first, so a sheet without a sort column
    // does not inherit that of the sheet before.
    setLayout(kMmc, LayoutRow{});
    Draw_SheetOfMmc(kMmc, 0, 0);
    EXPECT_EQ(gSortColumn, 255);
}

TEST_F(LayoutTest, TheExceptionRunsBetweenLayoutAndFillForItsMmcsOnly)
{
    std::vector<int> order;
    SetLayoutExceptionProc([&](SheetSurface& sheet, int mmc, int, int) {
        EXPECT_EQ(&sheet, &sheet_);
        EXPECT_TRUE(calls_.filled.empty());
        order.push_back(mmc);
    });
    setLayout(997, LayoutRow{});
    setLayout(kMmc, LayoutRow{});

    // 997 has to be drawn first: the procedure expects that nothing has been filled yet, which
    // would no longer hold after the draw of kMmc.
    Draw_SheetOfMmc(997, 0, 0);
    Draw_SheetOfMmc(kMmc, 0, 0);

    EXPECT_EQ(order, std::vector<int>{997});
    EXPECT_EQ(calls_.filled.size(), 2u);
}

} // namespace
