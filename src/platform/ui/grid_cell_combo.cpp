#include "platform/ui/grid_cell_combo.h"
#include <QTimer>

namespace q40 {

GridCellCombo::GridCellCombo(QWidget* parent) : QComboBox(parent)
{
    setInsertPolicy(QComboBox::NoInsert);
    // The list closes before the choice is announced; remember that it was open until then.
    connect(this, &QComboBox::activated, this, [this](int) {
        if (listOpen_)
            emit picked();
    });
}

void GridCellCombo::showPopup()
{
    listOpen_ = true;
    QComboBox::showPopup();
}

void GridCellCombo::hidePopup()
{
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { listOpen_ = false; });
}

} // namespace q40
