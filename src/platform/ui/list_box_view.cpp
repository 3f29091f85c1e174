/*
 * Shows a list model in a Qt list widget and keeps the two in step both ways. The model's signals
 * rebuild the entries or refresh selection and state; the user's choices go back as a whole
 * selection. A shared flag, set while the widget is being updated from the model, stops those
 * updates from returning as user choices. Keys are offered to the model's events before the widget
 * acts on them.
 */
#include "platform/ui/list_box_view.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/key_codes.h"
#include <QKeyEvent>

namespace q40 {

ListBoxView::ListBoxView(ListBoxModel* model, QWidget* parent) : QListWidget(parent), model_(model)
{
    connect(model_, &ItemListModel::itemsChanged, this, &ListBoxView::syncItems);
    connect(model_, &ItemListModel::stateChanged, this, &ListBoxView::syncState);
    connect(this, &QListWidget::itemSelectionChanged, this, &ListBoxView::pushSelection);
    // The current row can move without the selection changing, as in multiple selection, so it is
    // reported too.
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { pushSelection(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        runGuarded("list double click", [this] { model_->fireDblClick(); });
    });
    syncItems();
}

void ListBoxView::syncItems()
{
    syncing_ = true;
    clear();
    for (int i = 0; i < model_->listCount(); ++i)
        addItem(model_->list(i));
    syncing_ = false;
    // clear() lost the selection, so it is restored here. syncState resets the flag itself, which
    // is why it runs after this span has ended.
    syncState();
}

void ListBoxView::syncState()
{
    syncing_ = true;
    switch (model_->multiSelect()) {
    case MultiSelect::None: setSelectionMode(QAbstractItemView::SingleSelection); break;
    case MultiSelect::Simple: setSelectionMode(QAbstractItemView::MultiSelection); break;
    case MultiSelect::Extended: setSelectionMode(QAbstractItemView::ExtendedSelection); break;
    }
    for (int i = 0; i < count() && i < model_->listCount(); ++i)
        item(i)->setSelected(model_->selected(i));
    // NoUpdate moves the current row without touching the selection just set.
    if (model_->listIndex() >= 0 && model_->listIndex() < count())
        setCurrentRow(model_->listIndex(), QItemSelectionModel::NoUpdate);
    setEnabled(model_->enabled());
    // Showing a widget without a parent would open it as a window of its own, so that is skipped;
    // hiding is always applied.
    if (!model_->visible() || parentWidget())
        setVisible(model_->visible());
    applyColumns();
    syncing_ = false;
}

void ListBoxView::applyColumns()
{
    if (model_->columns() <= 0) {
        setFlow(QListView::TopToBottom);
        setWrapping(false);
        setGridSize(QSize());
        return;
    }
    // Entries run down the first column and on into the next, as many columns as the model says.
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // A viewport of 300 pixels with 3 columns gives 100 each, never less than 20.
    const int width = std::max(20, viewport()->width() / model_->columns());
    setGridSize(QSize(width, fontMetrics().height() + 4));
}

void ListBoxView::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (model_->columns() > 0)
        applyColumns();
}

void ListBoxView::pushSelection()
{
    if (syncing_)
        return;
    std::vector<bool> selection(size_t(count()), false);
    for (int i = 0; i < count(); ++i)
        selection[size_t(i)] = item(i)->isSelected();
    runGuarded("list choice", [&] {
        model_->userSetCurrentAndSelection(currentRow() < model_->listCount() ? currentRow() : -1, selection);
    });
}

void ListBoxView::keyPressEvent(QKeyEvent* event)
{
    bool swallowed = false;
    runGuarded("list key", [&] {
        const int code = vbKeyCode(event);
        if (code != 0 && model_->fireKeyDown(code, vbShiftState(event->modifiers())) == 0) {
            swallowed = true;
            return;
        }
        const int ascii = vbKeyAscii(event);
        // Reached only if key-down let the key through; a result of 0 swallows it here as well,
        // and the widget neither moves nor selects.
        swallowed = ascii != 0 && model_->fireKeyPress(ascii) == 0;
    });
    if (!swallowed)
        QListWidget::keyPressEvent(event);
}

} // namespace q40
