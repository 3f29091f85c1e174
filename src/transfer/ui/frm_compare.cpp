/*
 * Draws a cabinet comparison form as a dialog with one or two grids, a coloured message and the
 * buttons OK and Close. The grids and labels are views on the form's own models, so the form must
 * outlive the widget. The buttons only pass their number to CabinetCompareButton, and the form's
 * changed signal keeps OK in step with okEnabled.
 */
#include "transfer/ui/frm_compare.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_view.h"
#include "core/lang.h"
#include "transfer/transfer_windows.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace q40 {

namespace {
int px(int twips) { return twips / kTwipsPerPixel; }
} // namespace

// The flags leave a title bar without a close button, so the window is left through OK or Close.
frmCompare::frmCompare(transfer::CabinetCompareForm& form, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form)
{
    using Kind = transfer::CabinetCompareForm::Kind;
    const bool virtualCabinet = form_.kind() == Kind::VirtualCabinet;
    setObjectName(virtualCabinet ? QStringLiteral("frmCompareVirtual") : QStringLiteral("frmCompare"));
    // Closing deletes the widget and its children; the form is held by reference and is not
    // deleted with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(form_.caption());
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    auto* cards = new GridView(&form_.grdCard(), this);
    // Without the port grid the card grid takes about the height of both: 5715 twips against 1995
    // + 3675 = 5670.
    cards->setFixedHeight(px(virtualCabinet ? 5715 : 1995));
    layout->addWidget(cards);
    if (!virtualCabinet) {
        auto* ports = new GridView(&form_.grdPort(), this);
        ports->setFixedHeight(px(3675));
        layout->addWidget(ports);
    }
    const QString message = QStringLiteral("background: #FFFFC0; color: #FF0000;");
    auto* heading = new QHBoxLayout;
    auto* picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(px(480), px(480)));
    picture->setStyleSheet(message);
    heading->addWidget(picture);
    // Label 0 is the bold heading beside the icon; labels 1 to 3 follow below as wrapped lines.
    auto* title = new LabelView(&form_.Label1(0), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setStyleSheet(message);
    heading->addWidget(title, 1);
    layout->addLayout(heading);
    for (int i = 1; i < 4; ++i) {
        auto* line = new LabelView(&form_.Label1(i), this);
        line->setWordWrap(true);
        line->setStyleSheet(message);
        layout->addWidget(line);
    }
    auto* buttons = new QHBoxLayout;
    ok_ = new QPushButton(LoadTitleString(205), this);
    auto* close = new QPushButton(LoadTitleString(206), this);
    buttons->addWidget(ok_);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, [] { transfer::CabinetCompareButton(0); });
    connect(close, &QPushButton::clicked, this, [] { transfer::CabinetCompareButton(1); });
    connect(&form_, &transfer::CabinetCompareForm::changed, this, &frmCompare::syncState);
    resize(px(transfer::CabinetCompareForm::kWidth), px(transfer::CabinetCompareForm::kHeight));
    // The signal reports later changes only, so the first state is fetched here, after ok_ has
    // been created.
    syncState();
}

void frmCompare::syncState()
{
    ok_->setEnabled(form_.okEnabled());
}

} // namespace q40
