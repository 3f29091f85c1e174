// MMC 409, the trunk status in six pages of columns (view-only).
#include "trunk_fixture.h"
#include "core/lang.h"
#include "sheet/sheet_window.h"
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

// Checks the sheet against three kinds of port: one with a prepared record, a virtual one whose
// record holds little but its type, and one with no record at all. SetUp stores the records before
// it opens the sheet, so both tests start on the first page and only read cells, column widths and
// the Save button. Changing the page alters the widths and not the texts, so a cell can be read
// while its column is hidden.
constexpr int kVirtualPort = 300;   // above the last physical port

class TrunkStatusTest : public TrunkSheetTest {
protected:
    void SetUp() override
    {
        TrunkSheetTest::SetUp();
        useTrunkFile();
        addTrunk(kVirtualPort, 201, QStringLiteral("790"));
        // Field 14 carries blanks that the cell shows trimmed, field 17 a packed number whose F
        // digits are filler (0x0FFF shows 0), and field 18 a port, shown by its number 702. Field
        // 32 is left out, so its flags are read from Null.
        std::map<int, QVariant> record{{0, kTrunkA}, {1, kLoopTrunk}, {2, 0}, {3, 2}, {4, 5}, {5, 255}, {6, 1}, {7, 255}, {14, QStringLiteral(" Main ")}, {16, 3}, {17, 0x0FFF}, {18, kTrunkB}, {23, 2000}, {24, 1}, {30, 0x81}, {31, 255}, {33, 0x03}, {38, 1}};
        putRecord(QStringLiteral("409"), record);
        putRecord(QStringLiteral("409"), {{0, kVirtualPort}, {1, 201}});
        ASSERT_NE(open(409), nullptr);
    }
    QStringList cells(int port, int firstCol, int lastCol) const { return rowTexts(rowOfPort(port), firstCol, lastCol); }
    // Both ends are included. A width of 0 means that the column is hidden on the page chosen now.
    QList<int> widths(int firstCol, int lastCol) const
    {
        QList<int> list;
        for (int c = firstCol; c <= lastCol; ++c)
            list << grid().colWidth(c);
        return list;
    }
};

TEST_F(TrunkStatusTest, EveryPageShowsItsColumnsAndTheSheetCannotBeSaved)
{
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
    ASSERT_EQ(sheet()->cboGroup().listCount(), 6);
    EXPECT_EQ(sheet()->cboGroup().list(5), LoadTitleString(8710));

    EXPECT_EQ(cells(kTrunkA, 2, 8), (QStringList{"LOOP TRUNK", "1", "3", "6", "", "PRIORITY", "NORMAL"}));
    EXPECT_EQ(cells(kTrunkA, 9, 14), (QStringList{"DISTINCT RING", "TONE", "Main", "", "DIGITAL", "ALL"}));
    EXPECT_EQ(cells(kTrunkA, 21, 22), (QStringList{"0", "702"})) << "packed 0, then a port";
    EXPECT_EQ(cell(rowOfPort(kTrunkA), 27), QStringLiteral("ON"));
    EXPECT_EQ(cell(rowOfPort(kVirtualPort), 2), QStringLiteral("VIRTUAL TRUNK")) << "above the last physical port";
    EXPECT_EQ(cell(rowOfPort(kTrunkB), 2), QString()) << "no record: empty";

    // Columns 2 to 8 make up the first page; 9 opens the next one and so has width 0.
    EXPECT_EQ(widths(2, 9), (QList<int>{1600, 1000, 1000, 1000, 1300, 1600, 1600, 0}));
    selectGroup(1);
    // The second page shows columns 9 to 14, with 8 and 15 hidden on either side.
    EXPECT_EQ(widths(8, 15), (QList<int>{0, 1500, 1500, 2500, 1500, 1500, 1500, 0}));
    EXPECT_EQ(cell(rowOfPort(kTrunkA), 33), QStringLiteral("ON")) << "every page fills every column";
    selectGroup(5);
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save)) << "also on another page";
    EXPECT_EQ(grid().colWidth(32), 0);
    EXPECT_EQ(grid().colWidth(62), 1000);
}

// The flags from bit 7 down: 0x81 sets the first and the last of eight, 255 all eight, and the
// six flags of field 33 show bits 7 to 2 (0x03 none).
TEST_F(TrunkStatusTest, FlagsReadFromTheTopBit)
{
    selectGroup(5);
    const QString on = QStringLiteral("ON");
    const QString off = QStringLiteral("OFF");
    EXPECT_EQ(cells(kTrunkA, 33, 40), (QStringList{on, off, off, off, off, off, off, on}));
    EXPECT_EQ(cells(kTrunkA, 41, 48), QStringList(8, on));
    EXPECT_EQ(cells(kTrunkA, 49, 56), QStringList(8, off)) << "Null: all clear";
    EXPECT_EQ(cells(kTrunkA, 57, 62), QStringList(6, off));

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the flag page.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        sheet()->resize(1100, 400);
        // Lets the event loop handle the resize and the repaint before the window is grabbed.
        QTest::qWait(50);
        sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc409_flags.png")));
    }
}

} // namespace
} // namespace q40::test
