/*
 * Builds a window with two mirrored halves over a TableCompareForm that it refers to but does not
 * own. The constructor makes both sides in one loop, index 0 for the left and 1 for the right, and
 * wires arrows and check boxes so that each click passes its side to the form. Final positions
 * come from resizeEvent, which asks the form for a placement in twips and converts it to pixels. A
 * close can start with the user or with the form's code, and closing_ keeps one from setting off
 * the other again.
 */
#include "transfer/ui/frm_data.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/control_views.h"
#include "platform/ui/grid_column_fit.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/vb_color.h"
#include "transfer/transfer_windows.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace q40 {

namespace {

using Form = transfer::TableCompareForm;

// Integer division: a twip length that is no multiple of kTwipsPerPixel loses the fraction of a
// pixel.
int px(int twips) { return twips / kTwipsPerPixel; }

QLabel* colourKey(std::int32_t colour, QWidget* parent)
{
    auto* key = new QLabel(parent);
    key->setFixedSize(px(255), px(255));
    // A plain label does not paint its own background, so without this the palette colour set
    // below would not show.
    key->setAutoFillBackground(true);
    QPalette palette = key->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    key->setPalette(palette);
    return key;
}

} // namespace

frmData::frmData(Form& form, QWidget* parent) : QWidget(parent, Qt::Window), form_(form)
{
    setObjectName(QStringLiteral("frmData"));
    // The window deletes itself once closed, so whoever keeps a pointer to it needs one that
    // notices.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(form_.caption());
    setMinimumSize(px(Form::kMinWidth), px(Form::kMinHeight));
    // Parallel to kSearch: the same index gives the picture on the button and the direction
    // searched. resizeEvent lists its coordinates in this order too, so the tables change
    // together.
    static const Qt::ArrowType kArrows[4] = {Qt::UpArrow, Qt::LeftArrow, Qt::RightArrow, Qt::DownArrow};
    static const Form::Arrow kSearch[4] = {Form::Arrow::Up, Form::Arrow::Left, Form::Arrow::Right, Form::Arrow::Down};
    for (int side = 0; side < 2; ++side) {
        names_[size_t(side)] = new TextBoxView(&form_.txtFileName(side), this);
        names_[size_t(side)]->setReadOnly(true);
        grids_[size_t(side)] = new GridView(&form_.gridData(side), this);
        // The field names read whole: the fields' designed width cuts the longer ones.
        WidenColumnsToTheirTexts(*grids_[size_t(side)], 0, form_.gridData(side).fixedRows());
        for (int a = 0; a < 4; ++a) {
            auto* arrow = new QToolButton(this);
            arrow->setArrowType(kArrows[a]);
            arrow->setFixedSize(px(255), px(255));
            // Side and index are captured by value, because the loop variables are gone when a
            // click arrives.
            connect(arrow, &QToolButton::clicked, this, [this, side, a] { form_.search(kSearch[a], side); });
            arrows_[size_t(side)][size_t(a)] = arrow;
        }
        auto* box = new QGroupBox(QStringLiteral("< Search Option >"), this);
        QFont bold(QStringLiteral("Tahoma"), 9);
        bold.setBold(true);
        box->setFont(bold);
        // The size is fixed here once; resizeEvent only moves the box.
        box->setGeometry(0, 0, px(2055), px(1335));
        auto* boxLayout = new QGridLayout(box);
        add_[size_t(side)] = new QCheckBox(QStringLiteral("Added"), box);
        modify_[size_t(side)] = new QCheckBox(QStringLiteral("Modified"), box);
        // Set before the toggled signals are connected, so showing the form's values does not
        // write them back to it.
        add_[size_t(side)]->setChecked(form_.chkAdd(side));
        modify_[size_t(side)]->setChecked(form_.chkModify(side));
        boxLayout->addWidget(add_[size_t(side)], 0, 0);
        boxLayout->addWidget(colourKey(Form::kAddedColor, box), 0, 1);
        boxLayout->addWidget(modify_[size_t(side)], 1, 0);
        boxLayout->addWidget(colourKey(Form::kModifiedColor, box), 1, 1);
        connect(add_[size_t(side)], &QCheckBox::toggled, this, [this, side](bool on) { form_.setChkAdd(side, on); });
        connect(modify_[size_t(side)], &QCheckBox::toggled, this, [this, side](bool on) { form_.setChkModify(side, on); });
        // resizeEvent finds the boxes by these names; a name changed here alone would leave its
        // box unmoved.
        box->setObjectName(side == 0 ? QStringLiteral("frmSearch0") : QStringLiteral("frmSearch1"));
    }
    resize(px(Form::kMinWidth), px(Form::kMinHeight));
}

void frmData::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The form calculates in twips, so the pixel size is scaled up on the way in and each result
    // down on the way out.
    const Form::Placement p = Form::Form_Resize(width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    // The name boxes end at 120 + 270 = 390 twips and the grids start at 480, which leaves a gap
    // of 90.
    names_[0]->setGeometry(px(p.leftGridLeft), px(120), px(p.leftGridWidth), px(270));
    names_[1]->setGeometry(px(p.rightGridLeft), px(120), px(p.rightGridWidth), px(270));
    grids_[0]->setGeometry(px(p.leftGridLeft), px(480), px(p.leftGridWidth), px(p.gridHeight));
    grids_[1]->setGeometry(px(p.rightGridLeft), px(480), px(p.rightGridWidth), px(p.gridHeight));
    // Up, left, right, down: the left set at its design places, the right set from the right edge.
    const int leftX[4] = {1680, 1440, 1920, 1680};
    // Up and down share one column, and left and right share the row at 360, so each set forms a
    // cross.
    const int rightX[4] = {p.rightUpDownLeft, p.rightLeftArrowLeft, p.rightRightArrowLeft, p.rightUpDownLeft};
    const int y[4] = {120, 360, 360, 600};
    for (int a = 0; a < 4; ++a) {
        arrows_[0][size_t(a)]->move(px(leftX[a]), px(y[a]));
        arrows_[1][size_t(a)]->move(px(rightX[a]), px(y[a]));
    }
    if (auto* box = findChild<QWidget*>(QStringLiteral("frmSearch0")))
        box->move(px(120), px(1080));
    if (auto* box = findChild<QWidget*>(QStringLiteral("frmSearch1")))
        box->move(px(p.rightSearchLeft), px(1080));
}

void frmData::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Still false when the user closes the window: the form's side is then told once. The timer's
    // lambda captures nothing, so it can run after this window is deleted.
    if (!closing_) {
        closing_ = true;
        // After this window has gone: the model it draws goes with the view's closing.
        QTimer::singleShot(0, [] { transfer::CloseTableCompareForm(); });
    }
}

// Closes the window at the request of the form's side. The flag is set before close(), so
// closeEvent does not schedule CloseTableCompareForm in return; a window already closing is left
// alone.
void CloseDataWindow(frmData* window)
{
    if (window->closing_)
        return;
    window->closing_ = true;
    window->close();
}

} // namespace q40
