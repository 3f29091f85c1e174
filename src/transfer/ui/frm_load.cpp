/*
 * Lays out the transfer window from views bound to the models inside a LoadForm and keeps the
 * remaining widgets in step with it. Clicks on the button go to the form, and its signals lead
 * back to syncState, which copies captions, enabled states and visibility. The form is held by
 * reference and must outlive the window.
 */
#include "transfer/ui/frm_load.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_column_fit.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/list_box_view.h"
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

frmLoad::frmLoad(transfer::LoadForm& form, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(form)
{
    setObjectName(QStringLiteral("frmLoad"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    list_ = new ListBoxView(&form_.lstLoad(), this);
    list_->setStyleSheet(QStringLiteral("background: #E0E0E0"));
    results_ = new GridView(&form_.grdMMC(), this);
    // The list and the results have equal stretch; syncState's visibility settings decide which of
    // them takes up room.
    layout->addWidget(list_, 1);
    layout->addWidget(results_, 1);
    layout->addWidget(new ProgressBarView(&form_.prgMmc(), this));
    auto* total = new QHBoxLayout;
    total->addWidget(new ProgressBarView(&form_.prgAll(), this), 1);
    total->addWidget(new LabelView(&form_.lblCount(), this));
    layout->addLayout(total);
    auto* state = new QGridLayout;
    state->addWidget(new LabelView(&form_.lblLoad(), this), 0, 0);
    state->addWidget(new LabelView(&form_.Label1(), this), 1, 0);
    cancel_ = new QPushButton(this);
    state->addWidget(cancel_, 0, 1, 2, 1);
    layout->addLayout(state);
    steps_ = new GridView(&form_.grdStatus(), this);
    steps_->setFixedHeight(1500 / kTwipsPerPixel);  // its four rows; the item list takes the rest
    layout->addWidget(steps_);

    connect(cancel_, &QPushButton::clicked, this, [this] { form_.cmdCancel_Click(); });
    connect(&form_, &transfer::LoadForm::changed, this, &frmLoad::syncState);
    connect(&form_.lstLoad(), &ItemListModel::stateChanged, this, &frmLoad::syncState);
    // The signal's argument is ignored, since only the grid's visibility is read again.
    connect(&form_.grdMMC(), &GridModel::changed, this, [this](int) { results_->setVisible(form_.grdMMC().visible()); });
    // Signals report later changes only, so the first state is fetched here; the button has no
    // text until then.
    syncState();
    // The step texts read whole in the font in use, and the window is wide enough for the table.
    const GridModel& stepGrid = form_.grdStatus();
    // Must come before the widths are added up, or the window would be sized for the old columns.
    WidenColumnsToTheirTexts(*steps_, 0, stepGrid.rows());
    int tableWidth = 0;
    for (int c = 0; c < stepGrid.cols(); ++c)
        tableWidth += stepGrid.colWidthPixels(c);
    const QMargins margins = layout->contentsMargins();
    const int neededWidth = tableWidth + margins.left() + margins.right() + 2 * steps_->frameWidth();
    // 5115 twips is the least width; a wider step table, with margins and both frame edges,
    // prevails.
    resize(qMax(5115 / kTwipsPerPixel, neededWidth), form_.height() / kTwipsPerPixel);
}

void frmLoad::syncState()
{
    setWindowTitle(form_.caption());
    cancel_->setText(form_.cancelCaption());
    cancel_->setEnabled(form_.cancelEnabled());
    // Disabling a window disables its children as well, so the button reacts only when both this
    // flag and its own are on.
    setEnabled(form_.enabled());
    list_->setVisible(form_.lstLoad().visible());
    results_->setVisible(form_.grdMMC().visible());
    // The form's height doubles as the mode: the step table shows only at exactly kVerifyHeight.
    steps_->setVisible(form_.height() == transfer::LoadForm::kVerifyHeight);
}

} // namespace q40
