#pragma once
#include "platform/grid/combo_model.h"
#include <QComboBox>
#include <QStringList>

namespace q40 {

// A combo box that shows a ComboModel: the user's choice goes to the model (Click when it
// changed), typing goes to the model's text, and every key goes through the model's
// key-down event first (a handler that sets the key code to 0 swallows it).
class ComboView : public QComboBox {
    Q_OBJECT
public:
    explicit ComboView(ComboModel* model, QWidget* parent = nullptr);
    ComboModel* model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void syncItems();
    void syncState();
    void attachLineEdit();

    ComboModel* model_;
    QStringList shown_;   // the texts the box holds, as last synced
    bool syncing_ = false;
    QObject* attachedEdit_ = nullptr;
};

} // namespace q40
