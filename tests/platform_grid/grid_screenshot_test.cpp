// Renders a sheet-like window to a PNG so that a person can look at it: a selector bar,
// a grid with 2 fixed rows and 1 fixed column, merged titles, alternate row colours and a
// cell open in its combo editor. Set Q40_SCREENSHOT_DIR to keep the picture.
#include "platform/grid/combo_model.h"
#include "platform/grid/control_models.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_view.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace q40;

namespace {

// Fills the grid with 2 title rows and 12 data rows. It leaves redraw on, FillStyle at Single and
// the name column selected, so a caller that needs another cursor cell has to select it
// afterwards.
void layOutSheet(GridModel& g)
{
    // Redraw stays off while the many settings below go in, and has to be switched on again at the
    // end or the view would not show them.
    g.setRedraw(false);
    g.setFixedCols(1);
    g.setFixedRows(2);
    g.setCols(7);
    g.setRows(14);
    g.setWordWrap(true);
    g.setMergeCells(int(MergeMode::Free));
    // Merging joins neighbours that hold equal text. The row flag lets the two title rows merge
    // sideways, and the column flags in the loop let titles merge downwards.
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);
    for (int c = 0; c < g.cols(); ++c) {
        g.setMergeCol(c, true);
        g.setColAlignment(c, int(Alignment::CenterCenter));
    }
    // The repeated texts are what makes the blocks: "Trunk access" three times spans columns 2 to
    // 4, and "Port" in both rows spans the two title rows. Changing one of the copies splits its
    // block.
    const QStringList row0 = {"Port", "Station", "Trunk access", "Trunk access", "Trunk access", "Class of service", "Name"};
    const QStringList row1 = {"Port", "Station", "Group", "Type", "Ring", "Class of service", "Name"};
    for (int c = 0; c < g.cols(); ++c) {
        g.setTextMatrix(0, c, row0[c]);
        g.setTextMatrix(1, c, row1[c]);
    }
    // The widths add up to 8300 twips, about 553 pixels, which is less than the 640 pixel window
    // but more than the 420 pixels it is shrunk to later. Only then is there something to scroll
    // sideways.
    const int widths[] = {700, 1000, 1000, 1300, 900, 1400, 2000};
    for (int c = 0; c < g.cols(); ++c)
        g.setColWidth(c, widths[c]);
    g.setRowHeight(0, 300);
    g.setRowHeight(1, 300);
    const QStringList types = {"Normal", "Hot line", "Off"};
    // Row 2 becomes port 32 with station 201 and row 13 becomes port 43, matching the page title
    // in the selector bar. The remainders change from one row to the next, so no two data cells
    // above each other are equal and none merge, although the columns allow it.
    for (int r = 2; r < g.rows(); ++r) {
        g.setRowHeight(r, 350);
        g.setTextMatrix(r, 0, QString::number(r + 30));
        g.setTextMatrix(r, 1, QString::number(199 + r));
        g.setTextMatrix(r, 2, QString::number(r % 3 + 1));
        g.setTextMatrix(r, 3, types[r % 3]);
        g.setTextMatrix(r, 4, r % 2 ? QStringLiteral("Yes") : QStringLiteral("No"));
        g.setTextMatrix(r, 5, QString::number(r % 4));
        g.setTextMatrix(r, 6, QStringLiteral("Extension %1").arg(199 + r));
    }
    // With Repeat the alignment goes to the whole selection, here column 6 of the data rows,
    // overriding the centred column setting. Single is restored so that later cell settings stay
    // with the current cell.
    g.select(2, 6, g.rows() - 1, 6);
    g.setFillStyle(int(FillStyle::Repeat));
    g.setCellAlignment(int(Alignment::LeftCenter));
    g.setFillStyle(int(FillStyle::Single));
    // The sheet window's colours: white fields, pale alternate rows.
    g.setBackColor(vbRgb(255, 255, 255));
    g.setBackColorAlternate(vbRgb(235, 242, 255));
    g.setRedraw(true);
}

} // namespace

TEST(GridScreenshot, SheetWindowWithTitlesMergesAndAComboCell)
{
    // The models are declared before the window, so they are destroyed after it. The views hold
    // pointers to them and must not outlive them.
    GridModel grid;
    ComboModel tenants, groups;
    LabelModel tenantCaption, groupCaption;
    for (const char* t : {"1", "2"})
        tenants.addItem(QString::fromLatin1(t));
    tenants.setText(QStringLiteral("1"));
    for (const char* t : {"Page 1 (ports 32-43)", "Page 2 (ports 44-55)"})
        groups.addItem(QString::fromLatin1(t));
    groups.setText(groups.list(0));
    tenantCaption.setCaption(QStringLiteral("Tenant"));
    groupCaption.setCaption(QStringLiteral("Page"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Station settings"));
    // Layouts and views are owned by the window through Qt's parent links, hence the plain new
    // without a delete.
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new LabelView(&tenantCaption, &window));
    bar->addWidget(new ComboView(&tenants, &window));
    bar->addSpacing(16);
    bar->addWidget(new LabelView(&groupCaption, &window));
    bar->addWidget(new ComboView(&groups, &window), 1);
    bar->addStretch(1);
    layout->addLayout(bar);
    auto* view = new GridView(&grid, &window);
    layout->addWidget(view, 1);
    layOutSheet(grid);
    window.resize(640, 380);
    window.show();
    // Grabbing and editor checks need a window that is really on screen, so the test stops here if
    // it never appears.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    grid.setEditable(int(EditMode::KeyboardMouse));
    // Runs before an editor opens and picks its kind: column 3 gets a drop-down list, and other
    // columns get an empty list so that the previous choice does not linger.
    grid.events().beforeEdit = [&grid](int, int col, bool&) {
        grid.setComboList(col == 3 ? QStringLiteral("Normal|Hot line|Off") : QString());
    };
    grid.select(5, 3);
    grid.editCell();
    QApplication::processEvents();
    ASSERT_NE(view->editor(), nullptr);

    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Without the variable the picture goes to a temporary directory that is deleted when scratch
    // goes out of scope, so scratch has to live until the last save.
    const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
    QTemporaryDir scratch;
    const QString path = QDir(dir.isEmpty() ? scratch.path() : QString::fromLocal8Bit(dir)).filePath(QStringLiteral("grid_sheet.png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
    // The merged title is one block over three columns and the fixed column does not scroll.
    EXPECT_EQ(view->cellRect(0, 2), view->cellRect(0, 4));
    // Equal rectangles for two cells mean that they are drawn as one merged block, here "Port"
    // across both title rows.
    EXPECT_EQ(view->cellRect(0, 0), view->cellRect(1, 0));

    // Scrolled, with a range selected and a hidden row: the titles and ports stay.
    grid.cancelEdit();
    // A height of 0 hides row 8, which lies inside the range 7 to 10 selected below, so the
    // picture shows a selection running across a hidden row.
    grid.setRowHeight(8, 0);
    window.resize(420, 300);
    QApplication::processEvents();
    grid.setTopRow(6);
    grid.setLeftCol(2);
    grid.select(7, 3, 10, 4);
    const QImage scrolled = window.grab().toImage();
    EXPECT_TRUE(scrolled.save(QDir(QFileInfo(path).path()).filePath(QStringLiteral("grid_sheet_scrolled.png"))));
    EXPECT_EQ(view->cellRect(0, 0).top(), 0);
}

// An item list with check boxes in their three states, a result cell with its "..." button and
// two progress bars, as the transfer and upload windows show them.
TEST(GridScreenshot, CheckCellsACellButtonAndProgressBars)
{
    GridModel grid;
    grid.setRows(6);
    grid.setCols(4);
    grid.setFixedRows(1);
    grid.setFixedCols(2);
    // Column 0 is hidden by its zero width but still counts as one of the two fixed columns.
    grid.setColWidth(0, 0);
    grid.setColWidth(1, 800);
    grid.setColWidth(2, 3000);
    grid.setColWidth(3, 1200);
    grid.setColAlignment(1, int(Alignment::CenterCenter));
    grid.setColAlignment(3, int(Alignment::CenterCenter));
    const QStringList titles = {"", "MMC", "MMC name", "Transfer"};
    for (int c = 0; c < grid.cols(); ++c)
        grid.setTextMatrix(0, c, titles[c]);
    const QStringList names = {"Station type", "Station name", "Station passcode", "Trunk group", "Not Same"};
    // One state for each data row: row r uses entry r - 1, so this list and the names must both
    // have as many entries as there are data rows.
    const CheckState states[] = {CheckState::Checked, CheckState::Unchecked, CheckState::Grayed, CheckState::Checked,
                                 CheckState::Unchecked};
    for (int r = 1; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, 1, QString::number(100 + r));
        grid.setTextMatrix(r, 2, names[r - 1]);
        grid.setCellChecked(r, 3, r, 3, states[r - 1]);
    }
    grid.setEditable(int(EditMode::KeyboardMouse));
    // A list of "..." asks for a button in place of a drop-down. Only the cell reading "Not Same"
    // gets it, which is (5,2), the cell selected below.
    grid.events().beforeEdit = [&grid](int r, int c, bool&) {
        grid.setComboList(grid.textMatrix(r, c) == QLatin1String("Not Same") ? QStringLiteral("...") : QString());
    };
    grid.setCellButtonsShown(true);
    grid.select(5, 2);

    ProgressBarModel item, all;
    item.setValue(40);
    all.setMax(12);
    all.setValue(5);
    LabelModel count;
    count.setCaption(QStringLiteral("5/12"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Transfer"));
    auto* layout = new QVBoxLayout(&window);
    auto* view = new GridView(&grid, &window);
    layout->addWidget(view, 1);
    layout->addWidget(new ProgressBarView(&item, &window));
    auto* totals = new QHBoxLayout;
    totals->addWidget(new ProgressBarView(&all, &window), 1);
    totals->addWidget(new LabelView(&count, &window));
    layout->addLayout(totals);
    window.resize(420, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();

    // The button has to be there although no edit was started: selecting the cell with cell
    // buttons shown is enough. It is looked up by object name inside the viewport.
    auto* button = view->viewport()->findChild<QWidget*>(QStringLiteral("cellButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    // Children come back in the order they were created, so the first bar is the single item and
    // the second the total.
    const auto bars = window.findChildren<ProgressBarView*>();
    ASSERT_EQ(bars.size(), 2);
    // The bars count in thousandths of their range: 40 of the default 100 gives 400, and 5 of 12
    // gives 416.67, rounded to 417.
    EXPECT_EQ(bars[0]->value(), 400);
    EXPECT_EQ(bars[1]->value(), 417);
    // The view follows the model's visibility at once, so no events are processed before the
    // check.
    item.setVisible(false);
    EXPECT_FALSE(bars[0]->isVisible());
    item.setVisible(true);
    QApplication::processEvents();

    const QImage image = window.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
    QTemporaryDir scratch;
    const QString path = QDir(dir.isEmpty() ? scratch.path() : QString::fromLocal8Bit(dir)).filePath(QStringLiteral("grid_checks.png"));
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}
