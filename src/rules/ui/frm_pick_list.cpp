/*
 * Shows the pick list as a modal window and reports the choice through gPickedText.
 * InstallPickListWindow registers a callback that builds a new form for each offer, fills its
 * sorted list, places it and runs it modally. Key, double-click and activation handlers all end in
 * choose(), where the first decision wins and hides the window. PickList::offer clears gPickedText
 * beforehand and reads it once the callback returns.
 */
#include "rules/ui/frm_pick_list.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/ui/list_box_view.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "rules/rule_text.h"
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace q40 {

namespace {

constexpr int kWidthTwips = 2310;
constexpr int kHeightTwips = 2475;
constexpr int kGapTwips = 100;        // right of the MMC tree pane
constexpr int kBelowTopTwips = 1500;  // below the top of the tree pane

// Beside the main window's MMC tree pane when there is one, else over the active window.
void placeBesideTree(frmPickList& form)
{
    // Takes the first visible top-level window that holds a visible picForm; hidden windows are
    // passed over.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* pane = top->isVisible() ? top->findChild<QWidget*>(QStringLiteral("picForm")) : nullptr;
        if (!pane || !pane->isVisible())
            continue;
        // Pane coordinates are turned into screen coordinates, since the form is a window of its
        // own.
        const QPoint origin = pane->mapToGlobal(QPoint(0, 0));
        form.move(origin.x() + pane->width() + kGapTwips / kTwipsPerPixel,
                  origin.y() + kBelowTopTwips / kTwipsPerPixel);
        return;
    }
    // With neither a pane nor an active window the form is not moved at all.
    if (QWidget* active = QApplication::activeWindow())
        form.move(active->geometry().center() - form.rect().center());
}

} // namespace

frmPickList::frmPickList(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmPickList"));
    setWindowTitle(QStringLiteral("Input Error! (Invalid Data)"));
    setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);

    // The view only displays items_; texts and selection are read from the model.
    view_ = new ListBoxView(&items_, this);
    view_->setObjectName(QStringLiteral("lstCellItem"));
    QPalette tips = view_->palette();
    // The list takes the tooltip colours, read from the view's own palette.
    tips.setColor(QPalette::Base, tips.color(QPalette::ToolTipBase));
    tips.setColor(QPalette::Text, tips.color(QPalette::ToolTipText));
    view_->setPalette(tips);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 1, 1);
    layout->addWidget(view_);

    // The window sees the keys before its list does.
    items_.events().keyPress = [this](int& key) {
        // Enter (13) and Space (32) take the selected entry. Setting the key to 0 uses it up, so
        // the list does not act on it as well; digits are left unchanged for the list's own
        // search.
        if (key == 13 || key == 32) {
            key = 0;
            choose(selectedText());
        } else if (key < '0' || key > '9') {
            key = 0;
            choose(QString());
        }
    };
    items_.events().dblClick = [this] { choose(items_.text()); };

    // The title set above stays as the fallback when the language has no text for it.
    const QString caption = LoadTitleString(rules::Text::PickListCaption);
    if (!caption.isEmpty())
        setWindowTitle(caption);
}

frmPickList::~frmPickList() = default;

// Empty when the current entry is not also selected, which choose() records as no choice.
QString frmPickList::selectedText() const
{
    const int index = items_.listIndex();
    return index >= 0 && items_.selected(index) ? items_.list(index) : QString();
}

void frmPickList::choose(const QString& text)
{
    // Hiding the window deactivates it, and changeEvent then calls choose() with an empty text.
    // Without this guard, set before hide(), that second call would wipe out the choice just made.
    if (decided_)
        return;
    decided_ = true;
    gPickedText = text;
    hide();
}

void frmPickList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Nothing is selected when the list comes up, so that Enter at once is no choice and the
    // first Down takes the first entry.
    view_->setCurrentIndex(QModelIndex());
    view_->setFocus();
}

// Losing activation counts as dismissal only after the window has been active once; otherwise an
// activation change while it is still coming up could close it unseen.
void frmPickList::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow())
        wasActive_ = true;
    else if (wasActive_)
        choose(QString());
}

void InstallPickListWindow()
{
    SetPickListWindow([](const QStringList& items) {
        // A new form each time, so that the items, wasActive_ and decided_ start fresh. Being a
        // local, it must be shown by a call that returns only after the window has closed.
        frmPickList form(QApplication::activeWindow());
        for (const QString& item : items)
            form.lstCellItem().addItem(item);
        placeBesideTree(form);
        dialogs::dialogs().showModal(QStringLiteral("frmPickList"), &form);
    });
}

} // namespace q40
