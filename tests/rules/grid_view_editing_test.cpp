// The editing rules in a real grid view on the offscreen platform, driven by key events. The
// cases that hold for the sheet window as well run on both surfaces
// (tests/rules_window/editing_on_each_surface_test.cpp).
#include "platform/ui/grid_view.h"
#include "rules_fixture.h"
#include <QApplication>
#include <QTest>

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kMmc = 952;
enum Column { Name = 4 };

// A sheet of MMC 952 in a grid view: column 4 a text of at most 10 characters.
class GridViewEditingTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        layout(kMmc, 6, 7);
        setRule(QStringLiteral("KeyPressEdit"), kMmc, QStringLiteral("0019122"),
                {{3, "9"}, {4, "15"}, {5, "20"}, {6, "4"}, {7, "4"}});
        setRule(QStringLiteral("AfterEdit"), kMmc, QStringLiteral("0029401"),
                {{3, "00010099"}, {5, "10"}, {7, "9521"}});
        GridModel& grid = sheet.grdForm();
        for (int r = 1; r < grid.rows(); ++r)
            grid.setRowHeight(r, 350);
        for (int c = 0; c < grid.cols(); ++c)
            grid.setColWidth(c, 1500);

        view = new GridView(&grid, &window);
        view->setGeometry(0, 0, 800, 400);
        window.resize(800, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        view->setFocus();
        QApplication::processEvents();
    }

    QWidget window;
    GridView* view = nullptr;
};

} // namespace

TEST_F(GridViewEditingTest, KeysTheEditorDoesNotTakeEndNowhere)
{
    // F2 reaches the rules' key-down, which opens the editor; F2 and F3 then reach the editor,
    // which takes neither.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(1, Name).center());
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_NE(view->editor(), nullptr);
    QTest::keyClick(view, Qt::Key_F3);
    QTest::keyClick(view->editor(), Qt::Key_F3);
    QTest::keyClicks(view, QStringLiteral("ok"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(cell(1, Name), QStringLiteral("ok"));
}
