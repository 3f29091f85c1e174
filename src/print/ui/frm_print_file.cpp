/*
 * Builds the dialog's widgets around a PrintFileForm, which holds the state and does the work.
 * Clicks travel down as calls to the form's handlers; the form answers with signals that make the
 * dialog copy texts, check mark and progress back into its widgets. The form has to be loaded
 * before the widgets are made, because captions and the length of its list are read from it. A run
 * blocks the event loop, so the status widgets are repainted by hand while it lasts.
 */
#include "print/ui/frm_print_file.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/grid_view.h"
#include "shell/ui/mdi_konfo.h"
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

frmPrintFile::frmPrintFile(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintFile"));
    // CustomizeWindowHint with only a title leaves out the system menu and the close button, so
    // the Cancel button and Escape are the ways to end the dialog from inside.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    form_.Form_Load();
    setWindowTitle(form_.caption());

    auto* layout = new QVBoxLayout(this);
    auto* pathBar = new QHBoxLayout;
    lblPath_ = new QLabel(this);
    lblPath_->setObjectName(QStringLiteral("lblPath"));
    lblPath_->setFrameShape(QFrame::StyledPanel);
    lblPath_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* cmdPath = new QPushButton(QStringLiteral("...."), this);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    cmdPath->setFixedWidth(cmdPath->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 24);
    pathBar->addWidget(lblPath_, 1);
    pathBar->addWidget(cmdPath);
    layout->addLayout(pathBar);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("MMC"), this));
    // The combo box, like the grid below, is handed the form's own model, which is why syncState
    // has no line for either of them.
    auto* kinds = new ComboView(&form_.cboKinds(), this);
    kinds->setObjectName(QStringLiteral("cboKinds"));
    bar->addWidget(kinds);
    chkAll_ = new QCheckBox(form_.chkAllCaption(), this);
    chkAll_->setObjectName(QStringLiteral("chkAll"));
    bar->addWidget(chkAll_);
    bar->addStretch();
    print_ = new QPushButton(form_.buttonCaption(0), this);
    print_->setObjectName(QStringLiteral("cmdPrint"));
    cancel_ = new QPushButton(form_.buttonCaption(1), this);
    cancel_->setObjectName(QStringLiteral("cmdCancel"));
    bar->addWidget(print_);
    bar->addWidget(cancel_);
    layout->addLayout(bar);

    auto* grid = new GridView(&form_.grdMMC(), this);
    grid->setObjectName(QStringLiteral("grdMMC"));
    grid->setMinimumSize(5655 / kTwipsPerPixel, 3600 / kTwipsPerPixel);
    layout->addWidget(grid, 1);

    auto* status = new QHBoxLayout;
    lblMmc_ = new QLabel(this);
    lblMmc_->setObjectName(QStringLiteral("lblMmc"));
    lblMmc_->setStyleSheet(QStringLiteral("color: blue"));
    // A long text goes on in a second line instead of pushing the counter out of the window.
    lblMmc_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    lblMmc_->setWordWrap(true);
    prgTotal_ = new QProgressBar(this);
    prgTotal_->setObjectName(QStringLiteral("prgTotal"));
    prgTotal_->setTextVisible(false);
    prgTotal_->setMaximumWidth(1500 / kTwipsPerPixel);
    lblCount_ = new QLabel(this);
    lblCount_->setObjectName(QStringLiteral("lblCount"));
    // Room for the widest counter the list can reach.
    const QString widest = QStringLiteral("%1/%1").arg(QString(QString::number(form_.list().size()).size(), QLatin1Char('8')));
    // A list of 250 entries gives "888/888": one arg() call fills both %1, and 8 stands for a wide
    // digit. The fixed minimum keeps the label from changing width as the counter grows.
    lblCount_->setMinimumWidth(lblCount_->fontMetrics().horizontalAdvance(widest) + 4);
    lblCount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status->addWidget(lblMmc_, 1);
    status->addWidget(prgTotal_);
    status->addWidget(lblCount_);
    layout->addLayout(status);
    resize(PrintFileForm::kWidth / kTwipsPerPixel, PrintFileForm::kHeight / kTwipsPerPixel);
    // This list has to be filled before the first syncState, which walks it when the form starts
    // out disabled.
    idleOnly_ = {lblPath_, cmdPath, kinds, chkAll_, print_, grid};

    // clicked is sent for the user's clicks only, not for setChecked, so the check mark set in
    // syncState does not come back here as another click.
    connect(chkAll_, &QCheckBox::clicked, this, [this](bool on) { form_.chkAll_Click(on); });
    connect(cmdPath, &QPushButton::clicked, this, [this] { form_.cmdPath_Click(); });
    connect(print_, &QPushButton::clicked, this, [this] { form_.cmdButton_Click(0); });
    connect(cancel_, &QPushButton::clicked, this, [this] { form_.cmdButton_Click(1); });
    connect(&form_, &PrintFileForm::changed, this, &frmPrintFile::syncState);
    connect(&form_, &PrintFileForm::progress, this, &frmPrintFile::drawProgress);
    connect(&form_, &PrintFileForm::closeRequested, this, [this] { done(QDialog::Accepted); });
    syncState();
}

void frmPrintFile::syncState()
{
    lblPath_->setText(form_.lblPath());
    chkAll_->setChecked(form_.chkAll());
    prgTotal_->setVisible(form_.progressVisible());
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy bar, so an empty run
    // gets a maximum of 1.
    prgTotal_->setMaximum(std::max(1, form_.progressMax()));
    const bool busy = !form_.enabled();
    // The Print button's enabled state serves as the memory of the last call. Only a change gets
    // through: the first call of a run finds busy true and the button enabled, later ones find it
    // disabled and skip. That keeps each setOverrideCursor paired with one restoreOverrideCursor,
    // since Qt stacks them.
    if (busy != !print_->isEnabled()) {
        for (QWidget* control : idleOnly_)
            control->setEnabled(!busy);
        if (busy)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    drawProgress();
}

// QDialog sends Escape here. During a run the dialog stays open and the form decides when to close
// it through closeRequested, which ends in done() and so does not pass through this method again.
void frmPrintFile::reject()
{
    if (form_.running())
        form_.cmdButton_Click(1);
    else
        QDialog::reject();
}

void frmPrintFile::drawProgress()
{
    lblMmc_->setText(form_.lblMmc());
    lblCount_->setText(form_.lblCount());
    prgTotal_->setValue(form_.progressValue());
    // The run yields nothing to the event loop: draw the status now.
    lblMmc_->repaint();
    lblCount_->repaint();
    prgTotal_->repaint();
}

void ShowPrintFileDialog()
{
    // Dialog and form live for this one call, so each opening starts from a new Form_Load.
    frmPrintFile dialog(MainWindow());
    dialogs::dialogs().showModal(QStringLiteral("frmPrintFile"), &dialog);
}

} // namespace q40
