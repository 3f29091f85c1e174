#pragma once
#include "transfer/load_form.h"
#include <QWidget>

class QPushButton;

namespace q40 {

class GridView;
class ListBoxView;

// The transfer window: draws a LoadForm (item list or results, bars, counter, state line,
// Cancel/Close, step table).
class frmLoad : public QWidget {
    Q_OBJECT
public:
    frmLoad(transfer::LoadForm& form, QWidget* parent = nullptr);
    transfer::LoadForm& form() { return form_; }

private:
    void syncState();
    transfer::LoadForm& form_;
    ListBoxView* list_ = nullptr;
    GridView* results_ = nullptr;
    GridView* steps_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace q40
