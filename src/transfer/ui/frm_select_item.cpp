/*
 * Lets the user pick the items of a transfer in a modal dialog, then starts the job that matches
 * the button pressed. The dialog owns its SelectItemForm: clicks go into the form, its changed
 * signal comes back through syncState, and its closeRequested signal ends the dialog. The job runs
 * only after the dialog is gone.
 */
#include "transfer/ui/frm_select_item.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/grid_view.h"
#include "shell/ui/mdi_konfo.h"
#include "transfer/ui/transfer_views.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

frmSelectItem::frmSelectItem(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectItem"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Runs before any caption or model of the form is read for the widgets below.
    form_.Form_Load();
    setWindowTitle(form_.caption());

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(form_.lblKinds(), this));
    bar->addWidget(new ComboView(&form_.cboKinds(), this));
    auto* boxes = new QVBoxLayout;
    chkAll_ = new QCheckBox(form_.chkAllCaption(), this);
    chkAll_->setChecked(form_.chkAll());
    chkUpload_ = new QCheckBox(form_.chkUploadCaption(), this);
    boxes->addWidget(chkAll_);
    boxes->addWidget(chkUpload_);
    bar->addStretch();
    bar->addLayout(boxes);
    layout->addLayout(bar);

    auto* grid = new GridView(&form_.grdMMC(), this);
    grid->setMinimumSize(5625 / kTwipsPerPixel, 3945 / kTwipsPerPixel);
    layout->addWidget(grid, 1);

    auto* buttons = new QHBoxLayout;
    go_ = new QPushButton(form_.buttonCaption(0), this);
    cancel_ = new QPushButton(form_.buttonCaption(1), this);
    buttons->addWidget(go_);
    buttons->addStretch();
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    resize(transfer::SelectItemForm::kWidth / kTwipsPerPixel, transfer::SelectItemForm::kHeight / kTwipsPerPixel);

    // Uses clicked, not toggled: setChecked in syncState does not emit clicked, so refreshing the
    // boxes cannot call the form again.
    connect(chkAll_, &QCheckBox::clicked, this, [this](bool on) { form_.chkAll_Click(on); });
    connect(chkUpload_, &QCheckBox::clicked, this, [this](bool on) { form_.chkUpload_Click(on); });
    connect(go_, &QPushButton::clicked, this, [this] { form_.cmdButton_Click(0); });
    connect(cancel_, &QPushButton::clicked, this, [this] { form_.cmdButton_Click(1); });
    connect(&form_, &transfer::SelectItemForm::changed, this, &frmSelectItem::syncState);
    // The result is Accepted whichever button led here; pressedButton() tells them apart.
    connect(&form_, &transfer::SelectItemForm::closeRequested, this, [this] { done(QDialog::Accepted); });
    syncState();
}

void frmSelectItem::syncState()
{
    chkAll_->setChecked(form_.chkAll());
    chkUpload_->setChecked(form_.chkUpload());
    chkUpload_->setEnabled(form_.chkUploadEnabled());
}

void ShowSelectItemDialog()
{
    // The views must be in place before RunTransferJob, whose windows appear through them.
    transfer::InstallTransferWindowViews();
    int pressed = -1;
    {
        // The inner block destroys the dialog and the form it owns before the job starts, so the
        // button number is copied out first.
        frmSelectItem dialog(MainWindow());
        dialogs::dialogs().showModal(QStringLiteral("frmSelectItem"), &dialog);
        pressed = dialog.form().pressedButton();
    }
    transfer::RunTransferJob(pressed);
}

} // namespace q40
