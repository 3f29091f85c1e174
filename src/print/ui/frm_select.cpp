/*
 * Lets the user move keys between two lists and then narrows the owner's grid to the chosen ones.
 * Buttons and double clicks all end in cmdButton_Click, which passes the moves to a RangeSelection
 * built on the owner's grid. Nothing reaches that grid until OK, which applies the selection,
 * closes the dialog and has the owner rebuild its document; Cancel only closes.
 */
#include "print/ui/frm_select.h"
#include "core/lang.h"
#include "core/ui/form_captions.h"
#include "platform/ui/list_box_view.h"
#include "print/ui/frm_print.h"
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace q40 {

namespace {
constexpr int kCaptionText = 410;
// Indexed by button number, so button 3 takes text 417; the order has to match the RangeSelection
// constants.
constexpr int kButtonTexts[] = {414, 415, 416, 417, 418, 419};
constexpr int kLeftOutText = 22116;
constexpr int kPrintedText = 22117;
} // namespace

FrmSelect::FrmSelect(FrmPrint& owner)
    : QDialog(&owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      owner_(owner), selection_(owner.grdPrint(), owner.mmc())
{
    setObjectName(QStringLiteral("frmSelect"));
    setWindowTitle(LoadTitleString(kCaptionText));

    inputView_ = new ListBoxView(&selection_.lstInput(), this);
    inputView_->setObjectName(QStringLiteral("lstInput"));
    outputView_ = new ListBoxView(&selection_.lstOutput(), this);
    outputView_->setObjectName(QStringLiteral("lstOutput"));
    selection_.lstInput().events().dblClick = [this] { cmdButton_Click(RangeSelection::Add); };
    selection_.lstOutput().events().dblClick = [this] { cmdButton_Click(RangeSelection::Delete); };

    for (int i = 0; i < 6; ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(QStringLiteral("cmdButton%1").arg(i));
        // The button is created without a text and carries its text number as the tag, set before
        // SetFormCaptions runs over the finished dialog.
        button->setProperty("tag", QString::number(kButtonTexts[i]));
        // Push buttons in a QDialog are auto-default, so the focused one would take Enter. Turning
        // that off leaves Enter to OK.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        buttons_[size_t(i)] = button;
    }
    buttons_[RangeSelection::OK]->setDefault(true);

    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (const int i : {RangeSelection::AddAll, RangeSelection::Add, RangeSelection::Delete, RangeSelection::DeleteAll})
        moves->addWidget(buttons_[size_t(i)]);
    moves->addStretch();

    auto* lists = new QGridLayout;
    auto* leftOut = new QLabel(LoadTitleString(kLeftOutText), this);
    auto* printed = new QLabel(LoadTitleString(kPrintedText), this);
    lists->addWidget(leftOut, 0, 0);
    lists->addWidget(printed, 0, 2);
    lists->addWidget(inputView_, 1, 0);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(outputView_, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(buttons_[RangeSelection::OK]);
    closing->addWidget(buttons_[RangeSelection::Cancel]);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addLayout(closing);

    SetFormCaptions(this);
    inputView_->setMinimumSize(180, 260);
    outputView_->setMinimumSize(180, 260);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The size has to be settled before the centring below reads width() and height(). A 500 by
    // 340 window in a 1920 by 1040 area lands 710 right of and 350 below the area's corner.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

void FrmSelect::cmdButton_Click(int index)
{
    switch (index) {
    case RangeSelection::AddAll:
        return selection_.addAll();
    case RangeSelection::Add:
        return selection_.add();
    case RangeSelection::DeleteAll:
        return selection_.deleteAll();
    case RangeSelection::Delete:
        return selection_.remove();
    case RangeSelection::OK:
        // The order matters: the grid is narrowed first because PrintForEachMMC rebuilds from it.
        // accept() hides the dialog without destroying it on the spot, so owner_ can still be used
        // afterwards.
        selection_.applyToGrid();
        accept();
        owner_.PrintForEachMMC(owner_.mmc());
        return;
    case RangeSelection::Cancel:
        reject();
        return;
    default:
        return;
    }
}

} // namespace q40
