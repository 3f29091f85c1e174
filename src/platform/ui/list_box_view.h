#pragma once
#include "platform/grid/list_box_model.h"
#include <QListWidget>

namespace q40 {

// A list box that shows a ListBoxModel: entries in the model's order, flowing into the
// model's number of columns, single or multiple selection as the model says; the user's
// selection goes to the model (Click), a double click and every key go through the model's
// events (a key-press handler that sets the key to 0 swallows it).
class ListBoxView : public QListWidget {
    Q_OBJECT
public:
    explicit ListBoxView(ListBoxModel* model, QWidget* parent = nullptr);
    ListBoxModel* model() const { return model_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void syncItems();
    void syncState();
    void applyColumns();
    void pushSelection();

    ListBoxModel* model_;
    bool syncing_ = false;
};

} // namespace q40
