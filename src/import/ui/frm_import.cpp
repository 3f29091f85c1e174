/*
 * Builds the import dialog over the models of an ImportForm and keeps its widgets in step with the
 * form. The constructor binds the grids, combos, labels and text boxes to the form's models and
 * connects the buttons to its commands. The form answers with its changed signal, on which
 * syncState copies the enabled, checked and visible states back into the widgets. No import state
 * is kept here, so a new control needs both a connection to the form and a line in syncState.
 * Closing also goes through the form, which decides when the window may end.
 */
#include "import/ui/frm_import.h"
#include "core/lang.h"
#include "core/ui/form_captions.h"
#include "import/import_form.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_column_fit.h"
#include "platform/ui/grid_view.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace q40 {

using import::ImportForm;

namespace {

constexpr int kCaption = 280;
// The preview's column numbers and the range's first row, where a workbook keeps its headings.
constexpr int kHeadingRows = 2;

// Integer division: a remainder smaller than one pixel is dropped.
int px(int twips) { return twips / kTwipsPerPixel; }

} // namespace

frmImport::frmImport(ImportForm& form, QWidget* parent) : QDialog(parent), form_(form)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(LoadTitleString(kCaption));
    // With CustomizeWindowHint only the hints named here apply, so the title bar gets no close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // Top: the workbook, the worksheet, the range and the three commands.
    auto* top = new QGroupBox(this);
    top->setProperty("tag", QStringLiteral("281"));
    auto* topLayout = new QGridLayout(top);
    topLayout->addWidget(TaggedLabel(282, top), 0, 0);
    auto* file = new LabelView(&form_.lblFile(), top);
    // Without this a child widget does not paint its own background, and the grey set below would
    // not show.
    file->setAutoFillBackground(true);
    QPalette grey = file->palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    file->setPalette(grey);
    file->setMinimumHeight(22);
    topLayout->addWidget(file, 0, 1, 1, 5);
    cmdFile_ = new QPushButton(QStringLiteral("...."), top);
    // Push buttons in a QDialog are auto-default, so Enter pressed in another control could
    // otherwise click this one and start the file choice.
    cmdFile_->setAutoDefault(false);
    topLayout->addWidget(cmdFile_, 0, 6);
    topLayout->addWidget(TaggedLabel(283, top), 1, 0);
    cboSheet_ = new ComboView(&form_.cboSheet(), top);
    topLayout->addWidget(cboSheet_, 1, 1);
    topLayout->addWidget(TaggedLabel(284, top), 1, 2);
    auto* start = new TextBoxView(&form_.txtCell(0), top);
    topLayout->addWidget(start, 1, 3);
    topLayout->addWidget(TaggedLabel(285, top), 1, 4);
    auto* end = new TextBoxView(&form_.txtCell(1), top);
    topLayout->addWidget(end, 1, 5);
    // The index must match txtCell(): 0 is the start of the range, 1 its end. onFocusCell picks
    // the widget by the same index.
    cells_[0] = start;
    cells_[1] = end;
    auto* buttons = new QHBoxLayout;
    // Captions 286, 287 and 288 go to buttons 0, 1 and 2, which are connected below to import,
    // create and close in that order.
    for (int i = 0; i < 3; ++i) {
        cmdButton_[i] = TaggedButton(286 + i, top);
        buttons->addWidget(cmdButton_[i]);
    }
    topLayout->addLayout(buttons, 2, 0, 1, 7);

    // Left: the preview.
    grdFile_ = new GridView(&form_.grdFile(), this);
    grdFile_->setFixedSize(px(7575), px(7125));

    // Right: the MMC, the tenant, the mapping and the question.
    auto* right = new QGroupBox(this);
    right->setProperty("tag", QStringLiteral("289"));
    right->setFixedSize(px(3075) + 30, px(7125));   // room for both mapping columns and the frame
    auto* rightLayout = new QVBoxLayout(right);
    auto* mmcRow = new QHBoxLayout;
    mmcRow->addWidget(new QLabel(QStringLiteral("MMC"), right));
    cboMmc_ = new ComboView(&form_.cboMmc(), right);
    mmcRow->addWidget(cboMmc_, 1);
    rightLayout->addLayout(mmcRow);
    fraTenant_ = new QGroupBox(right);
    fraTenant_->setProperty("tag", QStringLiteral("8000"));
    auto* tenantLayout = new QHBoxLayout(fraTenant_);
    for (int i = 0; i < 2; ++i) {
        optTenant_[i] = new QRadioButton(QString::number(i + 1), fraTenant_);
        tenantLayout->addWidget(optTenant_[i]);
        // A change of tenant toggles both buttons, one off and one on. Only the one switched on is
        // reported, so the form gets a single optTenantClick.
        connect(optTenant_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                form_.optTenantClick(i);
        });
    }
    rightLayout->addWidget(fraTenant_);
    grdDatabase_ = new GridView(&form_.grdDatabase(), right);
    // The box around it has a fixed height, so this grid gives up room when the question frame
    // appears below it, but keeps at least 60 pixels.
    grdDatabase_->setMinimumHeight(60);
    rightLayout->addWidget(grdDatabase_, 1);

    fraMsg_ = new QFrame(right);
    fraMsg_->setAutoFillBackground(true);
    QPalette blue = fraMsg_->palette();
    blue.setColor(QPalette::Window, QColor(192, 192, 255));
    fraMsg_->setPalette(blue);
    auto* msgLayout = new QVBoxLayout(fraMsg_);
    auto* intro = TaggedLabel(296, fraMsg_);
    intro->setWordWrap(true);
    msgLayout->addWidget(intro);
    auto* question = new LabelView(&form_.lblMsg(), fraMsg_);
    question->setWordWrap(true);
    msgLayout->addWidget(question);
    auto* ask = TaggedLabel(292, fraMsg_);
    ask->setWordWrap(true);
    msgLayout->addWidget(ask);
    auto* answerRow = new QHBoxLayout;
    chkAll_ = new QCheckBox(fraMsg_);
    chkAll_->setProperty("tag", QStringLiteral("293"));
    cmdYes_ = TaggedButton(294, fraMsg_);
    cmdNo_ = TaggedButton(295, fraMsg_);
    answerRow->addWidget(chkAll_);
    answerRow->addWidget(cmdYes_);
    answerRow->addWidget(cmdNo_);
    msgLayout->addLayout(answerRow);
    // Hidden until the form asks something; syncState shows it when questionShown() is true.
    fraMsg_->hide();
    rightLayout->addWidget(fraMsg_);

    auto* body = new QHBoxLayout;
    body->addWidget(grdFile_);
    body->addWidget(right);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addLayout(body);
    // Holds the dialog at its layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after all the widgets are built, because it is handed only the window and can reach
    // only what exists by then.
    SetFormCaptions(this);

    connect(cmdFile_, &QPushButton::clicked, &form_, &ImportForm::cmdFileClick);
    connect(cmdButton_[0], &QPushButton::clicked, &form_, &ImportForm::cmdImportClick);
    connect(cmdButton_[1], &QPushButton::clicked, &form_, &ImportForm::cmdCreateClick);
    connect(cmdButton_[2], &QPushButton::clicked, &form_, &ImportForm::cmdCloseClick);
    connect(chkAll_, &QCheckBox::toggled, &form_, &ImportForm::setAllChecked);
    connect(cmdYes_, &QPushButton::clicked, &form_, &ImportForm::cmdYesClick);
    connect(cmdNo_, &QPushButton::clicked, &form_, &ImportForm::cmdNoClick);
    connect(&form_, &ImportForm::changed, this, &frmImport::syncState);
    // The column numbers and the range's first row (its headings, as a workbook is laid out) read
    // whole, each column at most as wide as the preview.
    connect(&form_, &ImportForm::previewFilled, this,
            [this] { WidenColumnsToTheirTexts(*grdFile_, 0, kHeadingRows, grdFile_->viewport()->width()); });
    // The callback captures this window, so the form may call it only while the window exists.
    form_.onFocusCell = [this](int index) { cells_[index]->setFocus(); };
    // Takes over the form's present state, since no changed signal may have come yet.
    syncState();
}

void frmImport::syncState()
{
    // While a read or an import runs, the controls that start or alter work are disabled. Close,
    // Yes and No are not touched here, because they must still act while a question waits.
    const bool idle = !form_.running();
    cmdFile_->setEnabled(idle);
    cboSheet_->setEnabled(idle && form_.cboSheet().enabled());
    for (QWidget* cell : cells_)
        cell->setEnabled(idle);
    cmdButton_[0]->setEnabled(idle && form_.importEnabled());
    cmdButton_[1]->setEnabled(idle && form_.createEnabled());
    cboMmc_->setEnabled(idle);
    fraTenant_->setEnabled(idle && form_.tenantEnabled());
    {
        // Setting the button from the form's state would otherwise emit toggled and call
        // optTenantClick as if the user had chosen. Both are blocked because checking one unchecks
        // the other.
        const QSignalBlocker block0(optTenant_[0]);
        const QSignalBlocker block1(optTenant_[1]);
        optTenant_[form_.tenantOption()]->setChecked(true);
    }
    grdDatabase_->setEnabled(idle);
    fraMsg_->setVisible(form_.questionShown());
    {
        // Blocked for the same reason: the box only mirrors allChecked() here and must not call
        // setAllChecked again.
        const QSignalBlocker block(chkAll_);
        chkAll_->setChecked(form_.allChecked());
    }
    // Does not depend on idle, since the box is needed while the import waits for its answer.
    chkAll_->setEnabled(form_.allEnabled());
    if (form_.questionShown())
        fraMsg_->raise();
}

void frmImport::closeEvent(QCloseEvent* event)
{
    // The window goes through Close only, so that a waiting import ends first.
    event->ignore();
    // The event was refused, so the window stays open until the form calls onUnload.
    form_.cmdCloseClick();
}

void frmImport::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Escape with reject(), which would hide the window without cmdCloseClick and
    // leave a waiting question unanswered. Other keys keep their usual handling.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace q40
