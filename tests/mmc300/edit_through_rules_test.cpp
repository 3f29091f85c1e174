// Every station sheet as a user meets it: a new file with numbered stations and trunks, one cell
// edited through the editing rules (typed, or chosen from the cell's list), saved, and shown again
// after Reload and after the file is closed and opened again.
#include "common/sheet_harness.h"
#include "platform/ui/grid_view.h"
#include <QComboBox>
#include <QDir>
#include <QTest>

namespace q40::test {
namespace {

constexpr int kStation = 10;   // station 201; station 202 is port 11
constexpr int kTrunk = 40;     // trunk 701; trunk 702 is port 41

struct EditCase {
    int mmc;
    int col;
    QString text;
    bool fromList;       // chosen from the cell's list rather than typed
    int entry = -1;      // the group selector's entry to open (304, 314)
    int row = -1;        // a fixed data row; -1: the row of port kStation (kTrunk for 325)
};
void PrintTo(const EditCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " col " << c.col; }

class EditThroughRules : public SheetHarness, public ::testing::WithParamInterface<EditCase> {
protected:
    void openAt(const EditCase& c)
    {
        ASSERT_NE(open(c.mmc), nullptr);
        if (c.entry >= 0)
            selectGroup(c.entry);
    }
    int rowOf(const EditCase& c) const
    {
        if (c.row >= 0)
            return c.row;
        return rowOfPort(c.mmc == 325 ? kTrunk : kStation);
    }
    // As the user picks an item: a click into the cell, F2, the item chosen in the open list.
    bool choose(int row, int col, const QString& text)
    {
        GridView* view = sheet()->formView();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
        QTest::keyClick(view, Qt::Key_F2);
        auto* box = qobject_cast<QComboBox*>(view->editor());
        if (box == nullptr || box->findText(text) < 0)
            return false;
        box->setCurrentIndex(box->findText(text));
        QTest::keyClick(box, Qt::Key_Return);
        return cell(row, col) == text;
    }
};

TEST_P(EditThroughRules, SavedEditShowsAfterReloadAndReopen)
{
    const EditCase c = GetParam();
    useFile();
    addStation(kStation, 1, QStringLiteral("201"));
    addStation(kStation + 1, 1, QStringLiteral("202"));
    addStation(kTrunk, 6, QStringLiteral("701"));
    addStation(kTrunk + 1, 6, QStringLiteral("702"));
    openAt(c);
    const int row = rowOf(c);
    ASSERT_GE(row, grid().fixedRows());
    EXPECT_FALSE(cell(0, c.col).trimmed().isEmpty()) << "the column has a title";
    ASSERT_NE(cell(row, c.col), c.text) << "the edit changes the cell";
    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps each sheet as it opened.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        sheet()->resize(900, 400);
        QTest::qWait(50);
        sheet()->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc%1_sheet.png").arg(c.mmc)));
    }

    ASSERT_TRUE(c.fromList ? choose(row, c.col, c.text) : type(row, c.col, c.text)) << "now " << cell(row, c.col).toStdString();
    ASSERT_TRUE(sheet()->sheetChanged());
    ASSERT_TRUE(save());
    EXPECT_FALSE(sheet()->sheetChanged());

    reload();
    if (c.entry >= 0)
        selectGroup(c.entry);
    EXPECT_EQ(cell(rowOf(c), c.col), c.text) << "after Reload";

    reopenFile();
    openAt(c);
    EXPECT_EQ(cell(rowOf(c), c.col), c.text) << "after the file was opened again";
}

INSTANTIATE_TEST_SUITE_P(
    StationSheets, EditThroughRules,
    ::testing::Values(EditCase{300, 3, "Off", true}, EditCase{301, 4, "5", false}, EditCase{302, 2, "12", false},
                      EditCase{303, 2, "202", false}, EditCase{304, 2, "Deny", true, 4, 17},
                      EditCase{305, 2, "German", true}, EditCase{306, 2, "202", false},
                      EditCase{306, 3, "BOSS", false}, EditCase{308, 2, "202", false},
                      EditCase{309, 2, "202", false}, EditCase{310, 2, "3", false},
                      EditCase{312, 3, "Melody 2", true}, EditCase{314, 1, "Barred", true, 2, 299},
                      EditCase{316, 2, "202", false}, EditCase{316, 3, "Ring Once", true},
                      EditCase{317, 2, "Korean", true}, EditCase{318, 2, "Tone", true},
                      EditCase{319, 2, "Voice", true}, EditCase{320, 2, "4", false},
                      EditCase{321, 4, "NIGHT", false}, EditCase{325, 2, "702", false},
                      EditCase{326, 2, "17", false}),
    [](const ::testing::TestParamInfo<EditCase>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "Col" + std::to_string(info.param.col);
    });

} // namespace
} // namespace q40::test
