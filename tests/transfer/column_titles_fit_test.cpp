// The texts of the transfer window's step table and the field names over the table comparison
// read whole in the program's font: no text is wider than its cell.
#include "platform/ui/grid_view.h"
#include "transfer/load_form.h"
#include "transfer/table_compare_form.h"
#include "transfer/transfer_state.h"
#include "transfer/ui/frm_data.h"
#include "transfer/ui/frm_load.h"
#include "transfer_fixture.h"
#include <QApplication>
#include <QFontMetrics>

namespace q40::test {
namespace {

using namespace transfer;

// The grid draws a text 3 pixels in from each side of its cell.
constexpr int kTextPadding = 6;

GridView* viewOf(QWidget& window, const GridModel& grid)
{
    for (GridView* view : window.findChildren<GridView*>())
        if (view->model() == &grid)
            return view;
    return nullptr;
}

void expectTextsFit(QWidget& window, const GridModel& grid, int endRow)
{
    GridView* view = viewOf(window, grid);
    ASSERT_NE(view, nullptr);
    const QFontMetrics metrics(view->font());
    for (int r = 0; r < endRow; ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const QString text = grid.textMatrix(r, c);
            const QRect cell = view->cellRect(r, c);
            if (text.isEmpty() || cell.isEmpty())
                continue;
            EXPECT_LE(metrics.horizontalAdvance(text) + kTextPadding, cell.width())
                << "\"" << text.toStdString() << "\" in row " << r << ", column " << c;
        }
    }
}

class ColumnTextsFit : public TransferFixture {};

TEST_F(ColumnTextsFit, TheStepsOfAVerifiedUpload)
{
    gVerifyAfterUpload = true;
    gTransferMode = 1;
    LoadForm form;
    form.Form_Load();
    gVerifyAfterUpload = false;
    gTransferMode = 0;
    ASSERT_EQ(form.grdStatus().rows(), 4);
    frmLoad window(form);
    window.show();
    QApplication::processEvents();
    expectTextsFit(window, form.grdStatus(), form.grdStatus().rows());
    // The window holds the widened table without a scroll bar.
    int tableWidth = 0;
    for (int c = 0; c < form.grdStatus().cols(); ++c)
        tableWidth += form.grdStatus().colWidthPixels(c);
    EXPECT_GE(viewOf(window, form.grdStatus())->viewport()->width(), tableWidth);
}

TEST_F(ColumnTextsFit, TheFieldNamesOfTheTableComparison)
{
    const std::vector<db::FieldDef> fields = {byteField("cabinet_no"), byteField("slot_no"), byteField("slot_option")};
    addTable(*file, {QStringLiteral("806"), fields, {{0, 1, 2}}});
    addTable(*work, {QStringLiteral("806"), fields, {{0, 1, 3}}});
    file.reset();
    work.reset();
    TableCompareForm form;
    form.Form_Load(806, filePath, workPath);
    ASSERT_EQ(form.gridData(0).textMatrix(0, 3), QStringLiteral("slot_option"));
    frmData window(form);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        expectTextsFit(window, form.gridData(side), form.gridData(side).fixedRows());
    }
}

} // namespace
} // namespace q40::test
