#pragma once
#include <QComboBox>

namespace q40 {

// The combo box a grid cell edits in. It tells whether its list is open, so that a pick
// from the open list (a click, or Enter in the list) ends the edit while Up and Down on
// the closed box only change the choice.
class GridCellCombo : public QComboBox {
    Q_OBJECT
public:
    explicit GridCellCombo(QWidget* parent = nullptr);
    void showPopup() override;
    void hidePopup() override;
    bool listOpen() const { return listOpen_; }

signals:
    void picked();

private:
    bool listOpen_ = false;
};

} // namespace q40
