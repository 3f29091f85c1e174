/*
 * Checks how the grid sorts rows and how single texts compare under the various orders. The grid
 * tests fill a key column, select the rows and key columns to sort, trigger the sort by setting an
 * order, and read whole columns back. The selection therefore has to be made before the sort call.
 * The last test calls the comparison and number parsing functions directly, without a grid.
 */
#include "platform/grid/grid_model.h"
#include "platform/grid/sort_keys.h"
#include <gtest/gtest.h>

using namespace q40;

namespace {

// One fixed row; column 0 numbers the rows, column 1 holds the keys, column 2 a companion text.
void fillKeys(GridModel& g, const QStringList& keys)
{
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setCols(3);
    g.setRows(int(keys.size()) + 1);
    g.setTextMatrix(0, 1, QStringLiteral("title"));
    // The companion text repeats the key, so a row whose cells were separated by a sort can be
    // recognised.
    for (int i = 0; i < keys.size(); ++i) {
        g.setTextMatrix(i + 1, 0, QString::number(i + 1));
        g.setTextMatrix(i + 1, 1, keys[i]);
        g.setTextMatrix(i + 1, 2, QStringLiteral("with ") + keys[i]);
    }
}

// Reads a column from top to bottom without the fixed rows, so the expected lists hold data only.
QStringList column(const GridModel& g, int col)
{
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r)
        out << g.textMatrix(r, col);
    return out;
}

struct SortCase {
    const char* name;
    QStringList keys;
    SortOrder order;
    QStringList expected;
};

// Stays in the same namespace as SortCase, where GoogleTest looks it up to label a failing case.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }

class GridSortOrders : public ::testing::TestWithParam<SortCase> {};

} // namespace

TEST_P(GridSortOrders, SortTheSelectedRowsByTheColumnSetting)
{
    const SortCase& c = GetParam();
    GridModel g;
    fillKeys(g, c.keys);
    g.setColSort(1, int(c.order));
    // Selects every data row but only column 1, which makes it the sole sort key. Column 2 is
    // outside the selection and still has to move with its row.
    g.select(1, 1, g.rows() - 1, 1);
    g.setSort(int(SortOrder::UseColSort));
    EXPECT_EQ(column(g, 1), c.expected);
    for (int r = 1; r < g.rows(); ++r)
        EXPECT_EQ(g.textMatrix(r, 2), QStringLiteral("with ") + g.textMatrix(r, 1)) << "rows move whole";
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("title"));
}

// The generic order puts blanks first, then numbers by value, then text, so "b", "10", "", "9",
// "A" ends as "", "9", "10", "A", "b". Ignoring case makes "A" and "a" equal, and they keep their
// input order. The numeric order reads "12ab" as 12 and places "x", which has no number, before 3.
INSTANTIATE_TEST_SUITE_P(
    All, GridSortOrders,
    ::testing::Values(
        SortCase{"TextBlankFirst", {"b", "", "a"}, SortOrder::TextAscending, {"", "a", "b"}},
        SortCase{"GenericBlankFirst", {"b", "", "a"}, SortOrder::GenericAscending, {"", "a", "b"}},
        SortCase{"GenericNumbersAsNumbers", {"10", "9", "1"}, SortOrder::GenericAscending, {"1", "9", "10"}},
        SortCase{"TextNumbersAsText", {"10", "9", "1"}, SortOrder::TextAscending, {"1", "10", "9"}},
        SortCase{"GenericMixed", {"b", "10", "", "9", "A"}, SortOrder::GenericAscending, {"", "9", "10", "A", "b"}},
        SortCase{"TextIsCaseSensitive", {"b", "B", "a", "A"}, SortOrder::TextAscending, {"A", "B", "a", "b"}},
        SortCase{"TextNoCase", {"b", "A", "a", "B"}, SortOrder::TextNoCaseAscending, {"A", "a", "b", "B"}},
        SortCase{"GenericDescending", {"2", "10", "1"}, SortOrder::GenericDescending, {"10", "2", "1"}},
        SortCase{"NumericLeadingNumber", {"12ab", "x", "3"}, SortOrder::NumericAscending, {"x", "3", "12ab"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GridSort, OnlyTheSelectedRowsMoveAndFixedRowsNever)
{
    GridModel g;
    fillKeys(g, {"d", "c", "b", "a"});
    g.select(0, 1, 3, 1);   // a selection that reaches into the fixed row
    g.setSort(int(SortOrder::TextAscending));
    // Rows 1 to 3 held d, c, b and are sorted among themselves. The "a" in row 4 was not selected
    // and stays last, although it would sort first.
    EXPECT_EQ(column(g, 1), QStringList({"b", "c", "d", "a"}));
    EXPECT_EQ(g.textMatrix(0, 1), QStringLiteral("title"));
}

TEST(GridSort, KeysLeftToRightEachWithItsOwnOrderAndEqualRowsKeepTheirOrder)
{
    GridModel g;
    fillKeys(g, {"b", "a", "b", "a"});
    // Column 2 holds "with b" ... make it a second key that orders descending.
    g.setTextMatrix(1, 2, QStringLiteral("1"));
    g.setTextMatrix(2, 2, QStringLiteral("1"));
    g.setTextMatrix(3, 2, QStringLiteral("2"));
    g.setTextMatrix(4, 2, QStringLiteral("1"));
    g.setTextMatrix(4, 0, QStringLiteral("fourth"));
    g.setTextMatrix(2, 0, QStringLiteral("second"));
    g.setColSort(1, int(SortOrder::TextAscending));
    g.setColSort(2, int(SortOrder::GenericDescending));
    g.select(1, 1, 4, 2);
    g.setSort(int(SortOrder::UseColSort));
    // The two "a" rows tie on both keys, so "second" stays ahead of "fourth". The two "b" rows
    // differ in column 2, where the descending order puts 2 before 1.
    EXPECT_EQ(column(g, 1), QStringList({"a", "a", "b", "b"}));
    EXPECT_EQ(column(g, 2), QStringList({"1", "1", "2", "1"}));
    EXPECT_EQ(column(g, 0).mid(0, 2), QStringList({"second", "fourth"})) << "a stable sort";
}

TEST(GridSort, SortOrderComparisons)
{
    EXPECT_LT(compareForSort("9", "10", SortOrder::GenericAscending), 0);
    EXPECT_GT(compareForSort("9", "10", SortOrder::TextAscending), 0);
    EXPECT_LT(compareForSort("", "0", SortOrder::GenericAscending), 0);
    // The blanks around 7 are ignored, so it counts as a number and comes before any text.
    EXPECT_LT(compareForSort(" 7 ", "abc", SortOrder::GenericAscending), 0);
    EXPECT_EQ(compareForSort("007", "7", SortOrder::NumericAscending), 0);
    double v = 0;
    EXPECT_TRUE(parseSortNumber(" -1.5 ", &v));
    EXPECT_DOUBLE_EQ(v, -1.5);
    // The whole text has to be a plain number: an exponent or trailing letters are refused, even
    // though the numeric order accepts "12ab" by its leading digits.
    EXPECT_FALSE(parseSortNumber("1e3", &v));
    EXPECT_FALSE(parseSortNumber("12a", &v));
}
