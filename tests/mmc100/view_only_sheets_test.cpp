/*
 * Tests what the port status sheet MMC 108 and the tenant status sheet MMC 199 show, and how
 * SetPortStatusPage divides the wide port grid into pages. Status records are put into the tables
 * first; opening the sheet fills the grid, which is then compared cell by cell, also for ports and
 * tenants that have no record. To fill a sheet that is already open, a test sets gActiveSheet and
 * calls Set_SheetOfMmc. The page tests need no file and work on a bare grid.
 */
#include "mmc100_fixture.h"
#include "mmc/100/port_status_sheet.h"

namespace q40::test {
namespace {

class PortStatusSheet : public Mmc100Fixture {
protected:
    // A full status record of port A; ports B and C have none.
    void SetUp() override
    {
        Mmc100Fixture::SetUp();
        std::map<int, QVariant> fields{{0, kPortA}, {1, 69}, {2, 0}, {3, 1}, {4, 2}, {5, 0}, {6, " Front "}, {7, 3}, {8, 255}, {9, 0}, {10, 1}, {11, 2}, {12, 4}, {13, -2}, {14, kPortB}, {15, -1}, {16, 2000}, {17, 5}, {18, 31}, {19, 3}, {20, 7}, {21, 255}, {22, 0}, {23, 1}, {24, 255}, {25, 0}, {26, 1}, {27, 0xA0}, {28, 0}, {29, 255}, {30, 1}, {31, 0x80}};
        putRecord(108, fields);
    }
};

TEST_F(PortStatusSheet, ShowsEachFieldInItsColumn)
{
    FrmChild* sheet = open(108);
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.cols(), 68);
    const int row = rowOfPort(sheet, kPortA);
    ASSERT_GE(row, 0);
    const QString off = QStringLiteral("OFF");
    const QString on = QStringLiteral("ON");
    // Columns 28 to 67 show the five bytes of fields 27 to 31 bit by bit, highest bit first. 0xA0
    // is 10100000, so columns 28 and 30 are ON; the 1 in field 30 turns on column 59, the last of
    // its eight. The -2 of field 13 is taken as an unsigned 16-bit number, 65534, and shown with
    // one added as 65535.
    const std::vector<std::pair<int, QString>> expected = {
        {2, "1"},
        {3, "2"},
        {4, "3"},
        {5, "IP PHONE"},
        {6, "1"},
        {7, "Front"},
        {8, "BUSY"},
        {9, "4"},
        {10, ""},
        {11, "1"},
        {12, "2"},
        {13, "3"},
        {14, "5"},
        {15, "6"},
        {16, "65535"},
        {17, "202"},
        {18, text(10000)},
        {19, text(10001)},
        {20, "30"},
        {21, "7"},
        {22, ""},
        {23, off},
        {24, on},
        {25, off},
        {26, off},
        {27, on},
        {28, on},
        {29, off},
        {30, on},
        {31, off},
        {32, off},
        {33, off},
        {34, off},
        {35, off},
        {36, off},
        {43, off},
        {44, on},
        {51, on},
        {52, off},
        {59, on},
        {60, on},
        {61, off},
        {67, off},
    };
    for (const auto& [col, value] : expected)
        EXPECT_EQ(grid.textMatrix(row, col), value) << "column " << col;
}

TEST_F(PortStatusSheet, APortWithoutARecordShowsNothingOfAnotherPort)
{
    FrmChild* sheet = open(108);
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    for (int port : {kPortB, kPortC}) {
        const int row = rowOfPort(sheet, port);
        ASSERT_GE(row, 0);
        // Even the ON/OFF columns must be empty here: OFF would claim a state that no record
        // reports.
        for (int col = 2; col < grid.cols(); ++col)
            EXPECT_EQ(grid.textMatrix(row, col), QString()) << "port " << port << " column " << col;
    }
}

TEST_F(PortStatusSheet, IsViewOnlyAndASaveWritesNothing)
{
    FrmChild* sheet = open(108);
    ASSERT_NE(sheet, nullptr);
    edit(sheet, rowOfPort(sheet, kPortA), 7, QStringLiteral("Changed"));
    // The save reports success although it writes nothing. The stored name keeps its blanks, and
    // the count stays at 1 because ports B and C get no records either.
    EXPECT_EQ(Update_DataToDbOfMmc(*sheet, 108, 0, 0), SaveOutcome::Saved);
    EXPECT_EQ(stored(108, kPortA, 6).toString(), QStringLiteral(" Front "));
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM 108")), 1);
}

TEST_F(PortStatusSheet, TheCallerIdTrunkIsNamedAsALoopTrunkOffTheModuleCard)
{
    gDbConfig->execute(QStringLiteral("UPDATE 108 SET device = 19 WHERE port_no = ?"), {kPortA});
    FrmChild* sheet = open(108);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm().textMatrix(rowOfPort(sheet, kPortA), 5), QStringLiteral("LOOP TRUNK"));
    gDbConfig->execute(QStringLiteral("UPDATE 108 SET device = 255 WHERE port_no = ?"), {kPortA});
    // The grid does not follow a change in the table by itself, so the open sheet is filled again
    // after the second update.
    gActiveSheet = sheet;
    Set_SheetOfMmc(108, 0, 0);
    EXPECT_EQ(sheet->grdForm().textMatrix(rowOfPort(sheet, kPortA), 5), QStringLiteral("NOT INSTALLED"));
}

struct PageCase {
    int page;
    std::vector<std::pair<int, int>> widths;   // (column, twips) samples
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << "page " << c.page; }

class PortStatusPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(PortStatusPages, OnlyThePagesColumnsHaveWidth)
{
    const PageCase c = GetParam();
    GridModel grid;
    grid.setCols(68);
    grid.setRows(1);
    // All columns start with the same visible width, so one that the page call neither hides nor
    // resizes stands out, and columns 0 and 1 can be seen to keep theirs.
    for (int col = 0; col < 68; ++col)
        grid.setColWidth(col, 700);
    SetPortStatusPage(grid, c.page);
    std::map<int, int> expected(c.widths.begin(), c.widths.end());
    EXPECT_EQ(grid.colWidth(0), 700);
    EXPECT_EQ(grid.colWidth(1), 700);
    for (int col = 2; col < 68; ++col) {
        const auto it = expected.find(col);
        if (it != expected.end()) {
            EXPECT_EQ(grid.colWidth(col), it->second) << "page " << c.page << " column " << col;
        }
    }
    // The loop above checks just the columns listed for the page. Counting the visible ones also
    // catches a column of another page that stayed open: page 3 expects five, columns 23 to 27.
    int shown = 0;
    for (int col = 2; col < 68; ++col)
        shown += grid.colWidth(col) > 0;
    int expectedShown = 0;
    for (const auto& [col, width] : c.widths)
        expectedShown += width > 0;
    EXPECT_EQ(shown, expectedShown);
}

// Both ends are included: span(2, 4, 1000) gives columns 2, 3 and 4.
std::vector<std::pair<int, int>> span(int first, int last, int width)
{
    std::vector<std::pair<int, int>> columns;
    for (int col = first; col <= last; ++col)
        columns.emplace_back(col, width);
    return columns;
}

// The parts must not share a column: the map built from the result keeps the first width of a
// column, while the count of expected columns would include it twice.
std::vector<std::pair<int, int>> joined(std::initializer_list<std::vector<std::pair<int, int>>> parts)
{
    std::vector<std::pair<int, int>> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The five pages cover columns 2 to 67 without a gap or an overlap, so a column added to the sheet
// needs a place in one of them.
INSTANTIATE_TEST_SUITE_P(
    Mmc108, PortStatusPages,
    ::testing::Values(
        PageCase{0, joined({span(2, 4, 1000), span(5, 6, 1600), span(7, 7, 2500), span(8, 8, 1600)})},
        PageCase{1, span(9, 15, 800)},
        PageCase{2, joined({span(16, 16, 2000), span(17, 17, 1600), span(18, 19, 1000), span(20, 20, 1300),
                            span(21, 21, 1600), span(22, 22, 1300)})},
        PageCase{3, span(23, 27, 1000)},
        PageCase{4, span(28, 67, 1000)}));

class TenantStatusSheet : public Mmc100Fixture {};

TEST_F(TenantStatusSheet, ShowsTheTenantsRecordWithThreeRowsHidden)
{
    putRecord(199, {{0, 0}, {1, 1}, {2, 2}, {3, 255}, {4, 9}, {5, 3}, {6, 12}, {7, -1}, {8, 255}, {14, 40}});
    putRecord(199, {{0, 1}, {1, 0}, {2, 255}, {5, 255}});
    FrmChild* sheet = open(199);
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), 15);
    // Entry r belongs to row r, which shows field r; entry 0 is a filler for the heading row. The
    // mark for not set depends on the field: 255 shows as 0 in row 3 but as 255 in row 8, where it
    // is a value. The -1 of field 7 and the fields left out of the record show as 0.
    const std::vector<QString> tenant1 = {"", "NIGHT SERVICE", "AUTO SERVICE", "0", "9", "OFF DUTY", "12", "0",
                                          "255", "0", "0", "0", "0", "0", "40"};
    for (int r = 1; r <= 14; ++r)
        EXPECT_EQ(grid.textMatrix(r, 2), tenant1[r]) << "row " << r;
    // Hidden rows have height 0 but are filled like the others, as the texts compared above show.
    for (int r : {1, 3, 4})
        EXPECT_EQ(grid.rowHeight(r), 0) << r;
    for (int r : {2, 5, 14})
        EXPECT_GT(grid.rowHeight(r), 0) << r;

    // The same grid is filled again for the second tenant. Row 6 must return to 0, not keep the 12
    // of the first tenant, and the hidden rows must stay hidden.
    gActiveSheet = sheet;
    Set_SheetOfMmc(199, 1, 0);
    EXPECT_EQ(grid.textMatrix(2, 2), QStringLiteral("DAY SERVICE"));
    EXPECT_EQ(grid.textMatrix(5, 2), QStringLiteral("PRESENT"));
    EXPECT_EQ(grid.textMatrix(6, 2), QStringLiteral("0"));
    EXPECT_EQ(grid.rowHeight(3), 0);
}

TEST_F(TenantStatusSheet, ATenantWithoutARecordShowsZeros)
{
    FrmChild* sheet = open(199);
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    // Without a record row 2 is empty, while a record holding 255 there shows DAY SERVICE.
    EXPECT_EQ(grid.textMatrix(2, 2), QString());
    for (int r = 3; r <= 14; ++r)
        EXPECT_EQ(grid.textMatrix(r, 2), QStringLiteral("0")) << r;
}

} // namespace
} // namespace q40::test
