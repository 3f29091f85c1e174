/*
 * Lays out the upload dialog over an UploadForm that it refers to but does not own, so the form
 * must stay alive while the window is in use. Label and grid views draw the form's models, and
 * button clicks go straight to the form's slots. The form's changed signal comes back through
 * syncState, which sets the kind lights and button states. Showing the window activates the form,
 * which fills the grid; the close box goes through the form's own close command.
 */
#include "fileupload/ui/frm_file_upload.h"
#include "core/lang.h"
#include "core/ui/form_captions.h"
#include "fileupload/upload_form.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_view.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

using fileupload::UploadForm;

namespace {

constexpr int kCaption = 260;

// The parent widget owns the returned view, so the caller need not delete it.
LabelView* boxed(LabelModel* model, QWidget* parent)
{
    auto* view = new LabelView(model, parent);
    view->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    view->setMinimumHeight(22);
    return view;
}

} // namespace

frmFileUpload::frmFileUpload(UploadForm& form, QWidget* parent) : QDialog(parent), form_(form)
{
    setObjectName(QStringLiteral("frmFileUpload"));
    setWindowTitle(LoadTitleString(kCaption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    // Upper part: the chosen file.
    auto* info = new QGroupBox(this);
    info->setProperty("tag", QStringLiteral("268"));
    auto* infoLayout = new QGridLayout(info);
    infoLayout->addWidget(boxed(&form_.lblPath(), info), 0, 0, 1, 4);
    auto* kinds = new QHBoxLayout;
    // kindLabels_ has a fixed size of 5 in the class, so it must grow together with
    // KindLabelCount.
    for (int i = 0; i < fileupload::KindLabelCount; ++i) {
        auto* label = new QLabel(QString::fromLatin1(fileupload::KindCaption(i)), info);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Without this the Window colour that syncState sets would not be painted behind the text.
        label->setAutoFillBackground(true);
        label->setMinimumWidth(80);
        // The LAN label is created but hidden, so that the array index stays equal to the label
        // number.
        label->setVisible(i != fileupload::LabelLan);
        kinds->addWidget(label);
        kindLabels_[size_t(i)] = label;
    }
    kinds->addStretch();
    infoLayout->addLayout(kinds, 1, 0, 1, 4);
    infoLayout->addWidget(TaggedLabel(271, info), 2, 0);
    infoLayout->addWidget(TaggedLabel(272, info), 2, 1);
    infoLayout->addWidget(TaggedLabel(273, info), 2, 2);
    infoLayout->addWidget(boxed(&form_.lblName(), info), 3, 0);
    infoLayout->addWidget(boxed(&form_.lblVersion(), info), 3, 1);
    infoLayout->addWidget(boxed(&form_.lblDate(), info), 3, 2);
    auto* fileButtons = new QVBoxLayout;
    cmdOpen_ = TaggedButton(265, info);
    cmdUpload_ = TaggedButton(266, info);
    cmdClose_ = TaggedButton(267, info);
    for (QPushButton* b : {cmdOpen_, cmdUpload_, cmdClose_})
        fileButtons->addWidget(b);
    infoLayout->addLayout(fileButtons, 1, 3, 3, 1);

    // Lower part: the storage.
    auto* list = new QGroupBox(this);
    list->setProperty("tag", QStringLiteral("261"));
    auto* listLayout = new QGridLayout(list);
    grdList_ = new GridView(&form_.grdList(), list);
    // The five numbers, 7600 in all, repeat kColumnWidths of the upload form; change them together
    // or the columns no longer fit the grid.
    grdList_->setMinimumSize((600 + 2200 + 1500 + 2300 + 1000) / kTwipsPerPixel + 24, 160);
    listLayout->addWidget(grdList_, 0, 0, 1, 6);
    listLayout->addWidget(TaggedLabel(262, list), 1, 0);
    listLayout->addWidget(boxed(&form_.lblTotal(), list), 1, 1);
    listLayout->addWidget(TaggedLabel(263, list), 1, 2);
    listLayout->addWidget(TaggedLabel(264, list), 2, 0);
    listLayout->addWidget(boxed(&form_.lblUsed(), list), 2, 1);
    listLayout->addWidget(TaggedLabel(263, list), 2, 2);
    cmdRefresh_ = TaggedButton(269, list);
    cmdDelete_ = TaggedButton(270, list);
    listLayout->addWidget(cmdRefresh_, 1, 4);
    listLayout->addWidget(cmdDelete_, 2, 4);
    listLayout->setColumnStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(info);
    layout->addWidget(list, 1);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Comes after the whole widget tree is built, since widgets added later would not be there to
    // be found.
    SetFormCaptions(this);

    connect(cmdOpen_, &QPushButton::clicked, &form_, &UploadForm::cmdOpenClick);
    connect(cmdUpload_, &QPushButton::clicked, &form_, &UploadForm::cmdUploadClick);
    connect(cmdClose_, &QPushButton::clicked, &form_, &UploadForm::cmdCloseClick);
    connect(cmdRefresh_, &QPushButton::clicked, &form_, &UploadForm::cmdRefreshClick);
    connect(cmdDelete_, &QPushButton::clicked, &form_, &UploadForm::cmdDeleteClick);
    // With the window as receiver, Qt drops this connection when the window is destroyed, while
    // the form may live on.
    connect(&form_, &UploadForm::changed, this, &frmFileUpload::syncState);
    // The signal has not been received yet, so the first state is fetched directly.
    syncState();
}

void frmFileUpload::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Needs the connection made in the constructor: activate() emits changed, which brings the
    // Delete button in line with the list.
    form_.activate();
}

void frmFileUpload::closeEvent(QCloseEvent* event)
{
    // The close box unloads the window as Close does, but not while a wait runs.
    if (form_.busy()) {
        // cmdCloseClick returns at once when the form is busy, so accepting here would close the
        // window and leave the wait running behind it.
        event->ignore();
        return;
    }
    event->accept();
    form_.cmdCloseClick();
}

void frmFileUpload::keyPressEvent(QKeyEvent* event)
{
    // QDialog answers Escape with reject(), which would end the window without cmdCloseClick,
    // leaving the channel open and the form loaded.
    if (event->key() == Qt::Key_Escape)
        return;   // Close and the close box end the window
    QDialog::keyPressEvent(event);
}

void frmFileUpload::syncState()
{
    for (int i = 0; i < fileupload::KindLabelCount; ++i) {
        QLabel* label = kindLabels_[size_t(i)];
        const bool lit = form_.kindLit(i);
        // A copy of the label's palette is changed and set back, so its other colours stay as they
        // are.
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, lit ? QColor(0, 255, 255) : QColor(192, 192, 192));
        label->setPalette(palette);
        QFont font = label->font();
        font.setBold(lit);
        label->setFont(font);
    }
    cmdUpload_->setEnabled(form_.uploadEnabled());
    cmdDelete_->setEnabled(form_.deleteEnabled());
}

} // namespace q40
