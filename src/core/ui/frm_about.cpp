/*
 * Builds a small dialog that sizes itself to its texts and runs it modally. The constructor
 * creates and lays out the widgets without captions; Form_Load puts in the texts and places the
 * box, so it has to run before the box is shown, as ShowAboutBox does. The layout holds no button,
 * so the key handler is the way to close it from the keyboard.
 */
#include "core/ui/frm_about.h"

#include "core/lang.h"
#include "core/ui/product_picture.h"
#include "core/ui/window_placement.h"
#include "core/version_text.h"
#include "platform/dialogs/dialog_service.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace q40 {

namespace {

constexpr int kTextAboutCaption = 130;
constexpr int kTextDisclaimer = 131;
constexpr int kTextVersionCaption = 132;

constexpr int kImageSide = 72;
constexpr int kTextWidth = 340;

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent),
      image_(new ProductPicture(ProductPicture::Kind::Icon, this)),
      Label1_(new QLabel(this)),
      lblVersion_(new QLabel(this)),
      line_(new QFrame(this)),
      lblDisclaimer_(new QLabel(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    image_->setFixedSize(kImageSide, kImageSide);
    Label1_->setObjectName(QStringLiteral("Label1"));
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblDisclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
    line_->setFrameShape(QFrame::HLine);
    line_->setFrameShadow(QFrame::Sunken);

    QFont versionFont = lblVersion_->font();
    versionFont.setBold(true);
    lblVersion_->setFont(versionFont);
    lblDisclaimer_->setWordWrap(true);
    // Wrapped text has no width of its own; fixing it lets the height follow from the length of
    // the text.
    lblDisclaimer_->setFixedWidth(kTextWidth);
    lblDisclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(10);
    layout->addWidget(image_, 0, 0, 3, 1, Qt::AlignTop);
    auto* versionRow = new QHBoxLayout;
    versionRow->setSpacing(6);
    versionRow->addWidget(Label1_);
    versionRow->addWidget(lblVersion_);
    versionRow->addStretch();
    layout->addLayout(versionRow, 0, 1);
    layout->addWidget(line_, 1, 1);
    layout->addWidget(lblDisclaimer_, 2, 1);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it and a longer
    // text makes a taller box.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmAbout::Form_Load()
{
    setWindowTitle(LoadTitleString(kTextAboutCaption));
    lblDisclaimer_->setText(LoadTitleString(kTextDisclaimer));
    Label1_->setText(LoadTitleString(kTextVersionCaption));
    lblVersion_->setText(ProgramVersionLine());
    // The size must be settled first, because CentreOnScreen works out the position from the
    // current size.
    adjustSize();
    CentreOnScreen(*this);
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    // The base class is not called, so QDialog's own handling of Enter and Esc does not run, and
    // the accepted key does not travel on to the parent.
    event->accept();
}

void ShowAboutBox()
{
    frmAbout box(QApplication::activeWindow());
    box.Form_Load();
    dialogs::dialogs().showModal(QStringLiteral("frmAbout"), &box);
}

} // namespace q40
