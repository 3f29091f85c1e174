/*
 * Draws the site list dialog and passes its input on to the form model, which makes the decisions.
 * The views are bound to the form's label, text and grid models, and the buttons are connected
 * directly to its methods. In the other direction, stateChanged leads to syncState, which sets the
 * enabled buttons and the focus, and closeRequested closes the window. The widgets must all exist
 * before the form loads, because loading already triggers syncState.
 */
#include "link/ui/frm_link.h"
#include "core/lang.h"
#include "core/ui/form_captions.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/grid_events.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace q40 {

namespace {

constexpr int kCaption = 190;

} // namespace

frmLink::frmLink(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLink"));
    setWindowTitle(LoadTitleString(kCaption));
    // With CustomizeWindowHint only the listed parts of the frame are requested, so the title bar
    // comes without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // Top: the applied site, with OK and Close.
    auto* applied = new QGroupBox(this);
    auto* appliedLayout = new QGridLayout(applied);
    appliedLayout->addWidget(TaggedLabel(199, applied), 0, 0);
    appliedLayout->addWidget(new LabelView(&form_.lblAddr(), applied), 0, 1);
    appliedLayout->addWidget(TaggedLabel(210, applied), 1, 0);
    appliedLayout->addWidget(new LabelView(&form_.lblTel(), applied), 1, 1);
    cmdOk_ = TaggedButton(191, applied);
    cmdClose_ = TaggedButton(192, applied);
    appliedLayout->addWidget(cmdOk_, 0, 2);
    appliedLayout->addWidget(cmdClose_, 1, 2);
    appliedLayout->setColumnStretch(1, 1);

    // Middle: the list and its buttons.
    auto* list = new QGroupBox(this);
    auto* listLayout = new QHBoxLayout(list);
    grdList_ = new GridView(&form_.grdList(), list);
    // The three numbers are the column widths that SiteListForm::load sets, 6450 twips together,
    // converted to pixels with 24 pixels to spare.
    grdList_->setMinimumSize((500 + 3950 + 2000) / kTwipsPerPixel + 24, 220);
    listLayout->addWidget(grdList_, 1);
    auto* buttons = new QVBoxLayout;
    cmdSelect_ = TaggedButton(211, list);
    cmdFind_ = TaggedButton(212, list);
    cmdUpdate_ = TaggedButton(213, list);
    cmdDelete_ = TaggedButton(214, list);
    for (QPushButton* b : {cmdSelect_, cmdFind_, cmdUpdate_, cmdDelete_})
        buttons->addWidget(b);
    buttons->addStretch();
    listLayout->addLayout(buttons);

    // Bottom: a new site.
    auto* entry = new QGroupBox(this);
    auto* entryLayout = new QGridLayout(entry);
    entryLayout->addWidget(TaggedLabel(199, entry), 0, 0);
    txtAddr_ = new TextBoxView(&form_.txtAddr(), entry);
    // The same limit that the grid applies when a name is edited in its cell.
    txtAddr_->setMaxLength(link::SiteListForm::kNameMaxLength);
    entryLayout->addWidget(txtAddr_, 0, 1);
    entryLayout->addWidget(TaggedLabel(210, entry), 1, 0);
    txtTel_ = new TextBoxView(&form_.txtTel(), entry);
    entryLayout->addWidget(txtTel_, 1, 1);
    // Shows the form without dots: each part is padded to three digits, as CheckNewSiteAddress
    // expects for twelve characters.
    auto* hint = new QLabel(QStringLiteral("(ex, 111.11.1.111 -> 111011001111)"), entry);
    hint->setAlignment(Qt::AlignCenter);
    hint->setAutoFillBackground(true);
    hint->setStyleSheet(QStringLiteral("background-color: #E0FFFF;"));
    entryLayout->addWidget(hint, 2, 1);
    cmdAdd_ = TaggedButton(215, entry);
    entryLayout->addWidget(cmdAdd_, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(applied);
    layout->addWidget(list, 1);
    layout->addWidget(entry);
    // Ties the window's size to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetFormCaptions(this);

    connect(cmdOk_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdOkClick);
    connect(cmdClose_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdCloseClick);
    connect(cmdSelect_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdSelectClick);
    connect(cmdFind_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdFindClick);
    connect(cmdUpdate_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdUpdateClick);
    connect(cmdDelete_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdDeleteClick);
    connect(cmdAdd_, &QPushButton::clicked, &form_, &link::SiteListForm::cmdAddClick);
    connect(&form_, &link::SiteListForm::stateChanged, this, &frmLink::syncState);
    // OK and Close both arrive here, so the dialog's result does not tell them apart.
    connect(&form_, &link::SiteListForm::closeRequested, this, &QDialog::accept);
    // The limit depends on whether the text holds a dot, so it is worked out again at each change.
    connect(&form_.txtTel(), &TextControlModel::changed, this,
            [this] { txtTel_->setMaxLength(form_.txtTelMaxLength()); });
    // Ctrl+F is Find anywhere in the window, also while the Find button is disabled.
    auto* find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
    // 6 is the character code of Ctrl+F, which formKeyPress tests for.
    connect(find, &QShortcut::activated, this, [this] { form_.formKeyPress(6); });
    // The filter sees the keys before the boxes do, which allows it to take Tab and the arrows
    // from them.
    txtAddr_->installEventFilter(this);
    txtTel_->installEventFilter(this);

    form_.load();
    // The address box has not signalled a change yet, so its first limit is set here.
    txtTel_->setMaxLength(form_.txtTelMaxLength());
    syncState();
}

// form_ is a member and is destroyed before the QWidget base class deletes the child widgets.
// Without this step, the views would outlive the models they point to.
frmLink::~frmLink()
{
    // The views go before the models they draw.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void frmLink::syncState()
{
    cmdSelect_->setEnabled(form_.applyEnabled());
    cmdDelete_->setEnabled(form_.deleteEnabled());
    cmdUpdate_->setEnabled(form_.updateEnabled());
    cmdFind_->setEnabled(form_.findEnabled());
    // None leaves the focus where the user has put it.
    switch (form_.focus()) {
    case link::SiteListForm::Control::NameBox:
        txtAddr_->setFocus();
        break;
    case link::SiteListForm::Control::AddressBox:
        txtTel_->setFocus();
        break;
    case link::SiteListForm::Control::Grid:
        grdList_->setFocus();
        break;
    case link::SiteListForm::Control::None:
        break;
    }
}

bool frmLink::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        int code = 0;
        switch (key->key()) {
        case Qt::Key_Down: code = VbKey::Down; break;
        case Qt::Key_Up: code = VbKey::Up; break;
        case Qt::Key_Return:
        // The keypad's Enter is treated like Return, so it also adds the site from the address
        // box.
        case Qt::Key_Enter: code = VbKey::Return; break;
        case Qt::Key_Tab: code = VbKey::Tab; break;
        default: break;
        }
        if (code != 0) {
            const bool taken = watched == txtAddr_  ? form_.txtAddrKeyDown(code)
                               : watched == txtTel_ ? form_.txtTelKeyDown(code)
                                                    : false;
            if (taken) {
                syncState();
                // Stops the event here. Otherwise Tab would move the focus a second time, and
                // Enter could go on to the dialog and press its default button.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmLink::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the window: OK and Close end it.
    if (event->key() == Qt::Key_Escape)
        return;
    // QDialog turns Escape into reject(), which is why that key is held back above; the other keys
    // keep their usual handling.
    QDialog::keyPressEvent(event);
}

// Returns nothing to the caller: a stored choice is found in gIpAddr, gSiteName and the registry.
// The dialog lives on the stack, so it is gone when this function returns.
void ShowSiteListDialog()
{
    frmLink dialog;
    dialogs::dialogs().showModal(QStringLiteral("frmLink"), &dialog);
}

} // namespace q40
