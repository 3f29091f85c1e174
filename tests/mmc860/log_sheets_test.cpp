// MMC 889, 990 and 997, the sheets of what the system sends, filled off-line (as a sheet
// printed to a file is): 889 lists the entries in use and offers neither Save nor a selector;
// 997 shows one list with its dates, times and data bytes; 990 two rows a dump block.
#include "core/globals.h"
#include "mmc860_fixture.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include "sheet/windowless_sheet.h"

namespace q40::test {
namespace {

// Fills a sheet that has no window and reads its grid directly. A test puts its records first and
// then calls fill, which may be called again for another list.
class LogSheets : public Mmc860 {
protected:
    // The MMC laid out and filled without a window, on list `group`.
    void fill(int mmc, int group = 0)
    {
        // The drawing code works on the global active sheet, so file_ takes that place for the
        // length of the call. The old pointer is put back because file_ ends with the fixture and
        // must not stay reachable through the global.
        SheetSurface* previous = gActiveSheet;
        gActiveSheet = &file_;
        file_.clearSheet();
        file_.cboGroup().setListIndex(group);
        Draw_SheetOfMmc(mmc, 0, group);
        gActiveSheet = previous;
    }
    QString at(int row, int col) { return file_.grdForm().textMatrix(row, col); }
    int rows() { return file_.grdForm().rows(); }
    static void addListRecord(int list, int index, std::map<int, QVariant> fields)
    {
        // The map is taken by value, so setting the list and index here leaves the caller's map as
        // it was.
        fields[0] = list;
        fields[3] = index;
        putRecord("997", fields);
    }
    WindowlessSheet file_;
};

TEST_F(LogSheets, TheStatusLogListsTheEntriesInUseAndOffersNoSaveOffLine)
{
    useFile();
    // The records go in out of order, entry 2 before entry 0, while the sheet lists them by
    // number. 255 in field 1 marks an entry not in use; in the kind or minute it means not set.
    putRecord("889", {{0, 2}, {1, 0}, {2, 255}, {3, 3}, {4, 7}, {5, 9}, {6, 255}});
    putRecord("889", {{0, 0}, {1, 1}, {2, 1}, {3, 11}, {4, 28}, {5, 23}, {6, 59}});
    putRecord("889", {{0, 1}, {1, 255}, {2, 0}});
    fill(889);
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ((QStringList{at(1, 0), at(1, 1), at(1, 2), at(1, 3), at(1, 4), at(1, 5), at(1, 6)}),
              (QStringList{"1", "Fault", "Link", "11", "28", "23", "59"}));
    EXPECT_EQ((QStringList{at(2, 0), at(2, 1), at(2, 2), at(2, 6)}), (QStringList{"3", "Normal", "", ""}))
        << "entry 1 is not in use; kind and minute not set show empty";
    EXPECT_FALSE(file_.tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_FALSE(file_.cboGroup().visible());
    EXPECT_FALSE(file_.lblGroup().visible());
}

TEST_F(LogSheets, RecordListsShowOneListWithItsDatesTimesAndBytes)
{
    useFile();
    // The time runs from the smallest part up: second 5, minute 4, hour 3, day 2, month 3, year 0,
    // which reads 2000-03-02 03:04:05.
    std::map<int, QVariant> full{{1, 0}, {4, 5}, {5, 4}, {6, 3}, {7, 2}, {8, 3}, {9, 0}, {10, 1}, {11, 42}, {12, 10}};
    // Fields 12 to 139 are 128 data bytes, eight to a column. Field 20 = 12 + 8 is therefore the
    // first byte of the second data column, where the Null has to show.
    for (int f = 13; f < 140; ++f)
        full[f] = f == 20 ? QVariant() : QVariant(255);
    // Mixes the forms of a missing value: 255, Null and -1.
    addListRecord(0, 1, {{4, 255}, {5, QVariant()}, {6, 255}, {7, 255}, {8, 255}, {9, 255}, {10, -1}, {11, 255}});
    addListRecord(0, 0, full);
    addListRecord(1, 0, {{9, 26}, {8, 12}, {7, 31}});
    fill(997);
    // Two title rows and the two records of list 0; the record of list 1 stays out until the
    // second fill.
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ((QStringList{at(2, 0), at(2, 1), at(2, 2), at(2, 3), at(2, 4), at(2, 5)}),
              (QStringList{"1", "Keep", "2000-03-02", "03:04:05", "Alarm", "42"}));
    EXPECT_EQ(at(2, 6), "0AFFFFFFFFFFFFFF");
    EXPECT_EQ(at(2, 7), "00FFFFFFFFFFFFFF") << "a Null byte shows as 00";
    EXPECT_EQ((QStringList{at(3, 0), at(3, 2), at(3, 3), at(3, 4), at(3, 5)}),
              (QStringList{"2", "?\?\?\?-?\?-??", "??:??:??", "", "NONE"}));
    EXPECT_EQ(file_.grdForm().colWidth(1), 0) << "the clear column is hidden off-line";
    EXPECT_EQ(file_.grdForm().cellFontNameAt(2, 6), "Liberation Mono");
    fill(997, 1);
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(at(2, 2), "2026-12-31");
}

TEST_F(LogSheets, AMemoryDumpShowsTwoRowsABlockInTheTablesOrder)
{
    useFile();
    std::map<int, QVariant> block{{0, QString()}};
    // A field holds one hex digit, so two fields make the byte "A7" and 64 fields make 32 bytes,
    // two rows of 16.
    for (int f = 1; f <= 64; ++f)
        block[f] = QString(QLatin1Char(f % 2 ? 'A' : '7'));
    putRecord("990", block);
    block[0] = QStringLiteral("ffff0");
    putRecord("990", block);
    fill(990);
    ASSERT_EQ(rows(), 5);
    // The second row of a block lies 16 bytes further on, so FFFF0 has to carry into 00100000.
    EXPECT_EQ((QStringList{at(1, 0), at(2, 0), at(3, 0), at(4, 0)}),
              (QStringList{"00000000", "00000010", "000FFFF0", "00100000"}));
    EXPECT_EQ(at(1, 1), "A7");
    EXPECT_EQ(at(2, 16), "A7");
}

} // namespace
} // namespace q40::test
