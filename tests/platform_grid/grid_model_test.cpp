/*
 * Checks the grid's stored state without any window: its shape, cell texts, sizes, formatting,
 * colours and combo lists, and the errors it raises for bad arguments. Most tests build a fresh
 * grid with fillSheet, whose "r,c" texts make it plain which cells an operation touched and which
 * it left alone. The bad calls are table driven: each entry is run against its own 6 x 4 grid and
 * must raise a ControlError with the listed code.
 */
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"
#include <functional>
#include <gtest/gtest.h>

using namespace q40;

namespace {

// A sheet-like grid: 2 fixed rows, 1 fixed column, every cell holding "r,c".
void fillSheet(GridModel& g, int rows = 6, int cols = 4)
{
    // The fixed counts come first, since setting them can grow an empty grid. The totals that
    // follow must not be smaller, because setRows below the fixed count would lower that count
    // too.
    g.setFixedRows(2);
    g.setFixedCols(1);
    g.setRows(rows);
    g.setCols(cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
}

} // namespace

TEST(GridModel, ClearOfScrollableCellsKeepsFixedCells)
{
    GridModel g;
    fillSheet(g);
    g.setCellBackColor(3, 2, 3, 2, vbRgb(255, 0, 0));
    g.clear(ClearWhere::Scrollable);
    for (int r = 0; r < g.rows(); ++r) {
        for (int c = 0; c < g.cols(); ++c) {
            // Fixed cells are those in rows 0 and 1 or in column 0. A cell such as (0,3) or (5,0)
            // therefore has to keep its text.
            const bool fixed = r < 2 || c < 1;
            EXPECT_EQ(g.textMatrix(r, c), fixed ? QStringLiteral("%1,%2").arg(r).arg(c) : QString())
                << "cell " << r << "," << c;
        }
    }
    EXPECT_FALSE(g.hasCellBackColor(3, 2)) << "Clear(1) empties the formatting of data cells too";
}

TEST(GridModel, ClearOfSelectionAndOfEverything)
{
    GridModel g;
    fillSheet(g);
    g.select(2, 1, 3, 2);
    g.clear(ClearWhere::Selection);
    EXPECT_EQ(g.textMatrix(2, 1), QString());
    EXPECT_EQ(g.textMatrix(3, 2), QString());
    // Row 4 lies just below the selected block of rows 2 to 3, so its text shows that the clear
    // stopped at the selection's edge.
    EXPECT_EQ(g.textMatrix(4, 1), QStringLiteral("4,1"));
    // Without an argument the fixed cells are emptied as well, which is why the title corner is
    // checked.
    g.clear();
    EXPECT_EQ(g.textMatrix(0, 0), QString());
}

TEST(GridModel, ShapeGrowsAndShrinks)
{
    GridModel g;
    g.setFixedRows(3);   // more fixed rows than rows: the grid grows
    EXPECT_EQ(g.rows(), 3);
    g.setCols(2);
    g.setRows(5);
    g.setTextMatrix(4, 1, QStringLiteral("x"));
    g.setRows(2);        // fewer rows than fixed rows: the fixed rows follow
    EXPECT_EQ(g.fixedRows(), 2);
    // The "x" stood in row 4, which was dropped when the grid shrank to 2 rows. Growing back to 5
    // must not bring it back.
    g.setRows(5);
    EXPECT_EQ(g.textMatrix(4, 1), QString()) << "rows dropped and added again come back empty";
    // Without columns there is no cell for the cursor to stand on, so both its coordinates become
    // -1.
    g.setCols(0);
    EXPECT_EQ(g.row(), -1);
    EXPECT_EQ(g.col(), -1);
}

// One call that must fail. The lambda receives the filled grid, and the name labels failures and
// also becomes the test's name.
struct BadCall {
    const char* name;
    std::function<void(GridModel&)> call;
    ControlErrorCode code;
};

// GoogleTest finds this by argument lookup, so it has to stay in the same namespace as BadCall. It
// prints the name in place of the raw bytes of the struct.
void PrintTo(const BadCall& c, std::ostream* os) { *os << c.name; }

class GridModelBadCalls : public ::testing::TestWithParam<BadCall> {};

TEST_P(GridModelBadCalls, RaiseAnErrorTheCallerCanCatch)
{
    GridModel g;
    fillSheet(g);   // 6 x 4
    // Only ControlError is caught. A different exception type leaves the test body and is reported
    // by GoogleTest as a failure, so the error type is checked along with the code.
    try {
        GetParam().call(g);
        FAIL() << GetParam().name << " did not raise";
    } catch (const ControlError& e) {
        EXPECT_EQ(e.code(), GetParam().code) << GetParam().name;
    }
}

// With 6 rows and 4 columns, row 6 and column 4 are the first subscripts past the end, so an
// off-by-one check in the grid would show here. Subscripts outside the grid expect
// SubscriptOutOfRange, while a setting that cannot be accepted expects InvalidPropertyValue. A row
// count of -1 belongs to the second kind, as it is a value and not a subscript.
INSTANTIATE_TEST_SUITE_P(
    All, GridModelBadCalls,
    ::testing::Values(
        BadCall{"TextMatrix row -1", [](GridModel& g) { g.textMatrix(-1, 0); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"TextMatrix row = Rows", [](GridModel& g) { g.textMatrix(6, 0); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"TextMatrix write col = Cols", [](GridModel& g) { g.setTextMatrix(0, 4, "x"); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"ColWidth col = Cols", [](GridModel& g) { g.setColWidth(4, 100); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"RowHeight row -1", [](GridModel& g) { g.rowHeight(-1); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"RowHidden row = Rows", [](GridModel& g) { g.setRowHidden(6, true); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"Select beyond", [](GridModel& g) { g.select(6, 0); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"Select range beyond", [](GridModel& g) { g.select(2, 1, 3, 9); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"Row beyond", [](GridModel& g) { g.setRow(100); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"TopRow beyond", [](GridModel& g) { g.setTopRow(6); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"ShowCell beyond", [](GridModel& g) { g.showCell(2, -1); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"RowIsVisible beyond", [](GridModel& g) { g.rowIsVisible(7); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"MergeRow beyond", [](GridModel& g) { g.setMergeRow(6, true); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"FindRow column beyond", [](GridModel& g) { g.findRow("x", 4); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"Cell colour range beyond", [](GridModel& g) { g.setCellBackColor(0, 0, 6, 0, 0); }, ControlErrorCode::SubscriptOutOfRange},
        BadCall{"Rows negative", [](GridModel& g) { g.setRows(-1); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"Rows absurd", [](GridModel& g) { g.setRows(2'000'000); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"ColWidth -2", [](GridModel& g) { g.setColWidth(0, -2); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"MergeCells 10", [](GridModel& g) { g.setMergeCells(10); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"Editable 3", [](GridModel& g) { g.setEditable(3); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"ColAlignment 10", [](GridModel& g) { g.setColAlignment(0, 10); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"FillStyle 2", [](GridModel& g) { g.setFillStyle(2); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"Sort 11", [](GridModel& g) { g.setSort(11); }, ControlErrorCode::InvalidPropertyValue},
        BadCall{"ColSort 10", [](GridModel& g) { g.setColSort(0, 10); }, ControlErrorCode::InvalidPropertyValue}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "TextMatrix
        // row -1" becomes "TextMatrix_row__1". Names must still differ after the replacement, or
        // registration fails.
        std::string n = info.param.name;
        // The cast is needed because isalnum has undefined behaviour for a negative char.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST(GridModel, SizesInTwipsWithMinimumsAndHiding)
{
    GridModel g;
    fillSheet(g);
    EXPECT_EQ(g.colWidth(2), GridModel::kDefaultColWidth);
    g.setColWidth(2, 1500);
    EXPECT_EQ(g.colWidthPixels(2), 100) << "15 twips per pixel";
    // 350 / 15 is 23.33, which comes out as 23 pixels.
    g.setRowHeight(3, 350);
    EXPECT_EQ(g.rowHeightPixels(3), 23);

    // A width or height of 0 hides, unless a minimum keeps the column or row open.
    g.setColWidthMin(300);
    g.setColWidth(2, 0);
    EXPECT_EQ(g.colWidth(2), 300);
    EXPECT_TRUE(g.colShown(2));
    // The width of 0 set earlier was kept and only masked by the minimum: lifting the minimum
    // hides the column without a new call to setColWidth.
    g.setColWidthMin(0);
    EXPECT_FALSE(g.colShown(2));
    EXPECT_EQ(g.colWidthPixels(2), 0);

    g.setRowHeightMin(350);
    g.setRowHeight(3, 0);
    EXPECT_TRUE(g.rowShown(3));
    g.setRowHeightMin(0);
    EXPECT_FALSE(g.rowShown(3));
    g.setRowHeight(3, -1);   // back to the default
    EXPECT_EQ(g.rowHeight(3), GridModel::kDefaultRowHeight);

    // Hiding by flag is separate from a height of 0, so the row's height is still there to be read
    // while the row is not shown.
    g.setRowHidden(4, true);
    EXPECT_FALSE(g.rowShown(4));
    EXPECT_EQ(g.rowHeight(4), GridModel::kDefaultRowHeight) << "hiding keeps the height";
    // One twip is a fifteenth of a pixel and would round to nothing. Small sizes are raised to 1
    // so that they are not mistaken for hidden ones.
    EXPECT_EQ(twipsToPixels(1), 1) << "any size above 0 keeps a pixel";
}

TEST(GridModel, CellSettingsFollowFillStyle)
{
    GridModel g;
    fillSheet(g);
    // The column setting is a fallback: (3,2) has no alignment of its own and reads this one,
    // while (3,1) in a column without a setting reads General.
    g.setColAlignment(2, int(Alignment::CenterCenter));
    g.select(2, 1, 4, 2);
    g.setCellAlignment(int(Alignment::LeftCenter));   // FillStyle single: the current cell only
    EXPECT_EQ(g.cellAlignmentAt(2, 1), int(Alignment::LeftCenter));
    EXPECT_EQ(g.cellAlignmentAt(3, 1), int(Alignment::General));
    EXPECT_EQ(g.cellAlignmentAt(3, 2), int(Alignment::CenterCenter)) << "a cell without its own takes the column's";

    // From here the same setters reach the whole selection, rows 2 to 4 and columns 1 to 2. Row 5
    // lies outside and has to keep its defaults.
    g.setFillStyle(int(FillStyle::Repeat));
    g.setCellAlignment(int(Alignment::LeftCenter));
    g.setCellFontName(QStringLiteral("Courier"));
    g.setCellBackColor(vbRgb(0, 255, 0));
    for (int r = 2; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(g.cellAlignmentAt(r, c), int(Alignment::LeftCenter));
            EXPECT_EQ(g.cellFontNameAt(r, c), QStringLiteral("Courier"));
            EXPECT_EQ(g.cellBackColorAt(r, c), vbRgb(0, 255, 0));
        }
    EXPECT_EQ(g.cellAlignmentAt(5, 1), int(Alignment::General));
    EXPECT_TRUE(g.cellFontNameAt(5, 1).isEmpty());

    g.setText(QStringLiteral("same"));   // Text under Repeat fills the selection
    EXPECT_EQ(g.textMatrix(4, 2), QStringLiteral("same"));
    EXPECT_EQ(g.textMatrix(5, 2), QStringLiteral("5,2"));
}

TEST(GridModel, BackgroundOfFixedAlternateAndColouredCells)
{
    GridModel g;
    fillSheet(g, 7, 3);
    g.setBackColor(vbRgb(255, 255, 255));
    g.setBackColorAlternate(vbRgb(200, 200, 255));
    g.setBackColorFixed(SystemColor::ButtonFace);
    // Fixed cells take the fixed colour whether they are fixed by row, as (0,2), or by column, as
    // (4,0). The alternate colour does not apply to them.
    EXPECT_EQ(g.effectiveBackColor(0, 2), SystemColor::ButtonFace);
    EXPECT_EQ(g.effectiveBackColor(4, 0), SystemColor::ButtonFace) << "fixed column";
    EXPECT_EQ(g.effectiveBackColor(2, 1), vbRgb(255, 255, 255)) << "first data row";
    EXPECT_EQ(g.effectiveBackColor(3, 1), vbRgb(200, 200, 255)) << "second data row alternates";
    EXPECT_EQ(g.effectiveBackColor(4, 1), vbRgb(255, 255, 255));
    // A colour of the cell's own wins over the alternate row colour that the same cell showed just
    // before.
    g.setCellBackColor(3, 1, 3, 1, vbRgb(255, 0, 0));
    EXPECT_EQ(g.effectiveBackColor(3, 1), vbRgb(255, 0, 0));
    EXPECT_EQ(vbRed(vbRgb(1, 2, 3)), 1);
    EXPECT_EQ(vbBlue(vbRgb(1, 2, 3)), 3);
    // The value is the signed form of 0x8000000F: the top bit marks a system colour and the low
    // bits hold its index. In the same way -2147483643 is 0x80000005, which gives index 5.
    EXPECT_EQ(SystemColor::ButtonFace, VbColor(-2147483633));
    EXPECT_EQ(vbSystemColorIndex(VbColor(-2147483643)), 5);
}

TEST(GridModel, ComboListItemsAndFreeTyping)
{
    GridModel g;
    g.setComboList(QStringLiteral("a|b|c"));
    EXPECT_EQ(g.comboItems(), QStringList({"a", "b", "c"}));
    EXPECT_FALSE(g.comboAllowsTyping());
    // A leading bar does not produce an empty item. It is taken off the list and turns free typing
    // on.
    g.setComboList(QStringLiteral("|1|2"));
    EXPECT_EQ(g.comboItems(), QStringList({"1", "2"}));
    EXPECT_TRUE(g.comboAllowsTyping());
    g.setComboList(QString());
    EXPECT_TRUE(g.comboItems().isEmpty());
}
