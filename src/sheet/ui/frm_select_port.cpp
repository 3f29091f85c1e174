/*
 * Shows the two lists of a SelectPortWindow with six buttons between them and hands each click to
 * the matching handler of that base. The base answers through setFocusTo, buttonsChanged and
 * captionChanged, which bring the widgets into line with its state. One table of button designs
 * drives creation, state updates and layout. Design places in twips are only the start;
 * applyLayout recomputes them from the outer size of the frame at each resize.
 */
#include "sheet/ui/frm_select_port.h"
#include "core/ui/form_captions.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/list_box_view.h"
#include "sheet/ui/sheet_area.h"
#include "sheet/ui/sheet_toolbar.h"
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace q40 {

namespace {

// Places and sizes from the window's design, in twips.
constexpr QSize kDesignSize(11670, 8595);
constexpr int kTopBandHeight = 480;
constexpr QRect kInfoLine(120, 120, 11475, 255);
constexpr QRect kLabel1(240, 240, 4695, 255);
constexpr QRect kSourceList(240, 480, 4695, 6780);
constexpr QRect kLabel2(6600, 240, 4695, 255);
constexpr QRect kTargetList(6600, 480, 4695, 6780);
// The columns leave gaps of 45 twips: the source list ends at 240 + 4695 = 4935, the buttons span
// 4980 to 6555, and the target list starts at 6600.
constexpr int kButtonLeft = 4980;
constexpr QSize kButtonSize(1575, 375);

// The value in which is also the button's index in buttons_, and top is in twips within the bottom
// band.
struct ButtonDesign {
    SelectPortButton which;
    const char* name;
    int top;
    int tag;
    const char* caption;
};

// The six rows fill the six slots of buttons_, so a further button needs a larger array, a row
// here and a case in the click switch. Row order is creation order, which Qt takes as the Tab
// order.
constexpr ButtonDesign kButtons[] = {
    {SelectPortButton::AddAll, "cmdAddAll", 600, 164, "Add All   >>"},
    {SelectPortButton::Add, "cmdAdd", 960, 165, "Add   >"},
    {SelectPortButton::RemoveAll, "cmdRemoveAll", 1800, 166, "<< Remove All"},
    {SelectPortButton::Remove, "cmdRemove", 2160, 167, "<   Remove"},
    {SelectPortButton::OK, "cmdOK", 6480, 168, "OK"},
    {SelectPortButton::Cancel, "cmdCancel", 6840, 169, "Cancel"},
};

QRect pixels(const QRect& twips)
{
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

// The parent owns the label; the returned pointer only lets applyLayout move it later.
QLabel* heading(QWidget* parent, const char* name, int tag, const QString& caption, const QRect& place)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setProperty("tag", QString::number(tag));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(pixels(place));
    return label;
}

} // namespace

FrmSelectPort::FrmSelectPort(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmSelectPort"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(pixels(QRect(QPoint(), kDesignSize)).size());
    // Must come before the two calls below: the captions need the widgets to exist, and
    // buttonsChanged follows the pointers in buttons_ without a null test.
    buildWidgets();
    SetFormCaptions(this);
    buttonsChanged();
}

FrmSelectPort::~FrmSelectPort()
{
    // A window destroyed without its close still gives its place back.
    unloaded();
}

// Builds the toolbar band, the hint band of fixed height and, below them, the area with lists and
// buttons. The toolbar's clicks are not connected to anything here.
void FrmSelectPort::buildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new SheetToolbar(&toolbarModel_, this);
    layout->addWidget(toolbar_);

    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("picTop"));
    top->setFixedHeight(twipsToPixels(kTopBandHeight));
    auto* info = new QLabel(QStringLiteral("Select the item(s) for setting from  [All Item(s)]..."), top);
    info->setObjectName(QStringLiteral("lblInfo"));
    // The tags run on from this one without repeats: 162 and 163 for the headings, 164 to 169 for
    // the buttons.
    info->setProperty("tag", QStringLiteral("161"));
    QFont bold = info->font();
    bold.setBold(true);
    info->setFont(bold);
    info->setForegroundRole(QPalette::Highlight);
    info->setGeometry(pixels(kInfoLine));
    layout->addWidget(top);

    bottom_ = new QWidget(this);
    bottom_->setObjectName(QStringLiteral("picBottom"));
    layout->addWidget(bottom_, 1);

    label1_ = heading(bottom_, "Label1", 162, QStringLiteral("All Item(s)"), kLabel1);
    label2_ = heading(bottom_, "Label2", 163, QStringLiteral("Selected Item(s)"), kLabel2);
    sourceView_ = new ListBoxView(&lbSource(), bottom_);
    sourceView_->setObjectName(QStringLiteral("lbSource"));
    sourceView_->setGeometry(pixels(kSourceList));
    targetView_ = new ListBoxView(&lbTarget(), bottom_);
    targetView_->setObjectName(QStringLiteral("lbTarget"));
    targetView_->setGeometry(pixels(kTargetList));

    for (const ButtonDesign& design : kButtons) {
        auto* button = new QPushButton(QLatin1String(design.caption), bottom_);
        button->setObjectName(QLatin1String(design.name));
        button->setProperty("tag", QString::number(design.tag));
        button->setGeometry(pixels(QRect(QPoint(kButtonLeft, design.top), kButtonSize)));
        // Stored by enum value, not by table position, so the rows may change order without
        // breaking button().
        buttons_[int(design.which)] = button;
        const SelectPortButton which = design.which;
        connect(button, &QPushButton::clicked, this, [this, which] {
            runGuarded("partial setting", [&] {
                switch (which) {
                case SelectPortButton::Add: cmdAdd_Click(); break;
                case SelectPortButton::AddAll: cmdAddAll_Click(); break;
                case SelectPortButton::Remove: cmdRemove_Click(); break;
                case SelectPortButton::RemoveAll: cmdRemoveAll_Click(); break;
                case SelectPortButton::OK: cmdOK_Click(); break;
                case SelectPortButton::Cancel: cmdCancel_Click(); break;
                }
            });
        });
    }
}

QPushButton* FrmSelectPort::button(SelectPortButton which) const
{
    // Valid once buildWidgets has filled the array; the enum values must stay within 0 to 5.
    return buttons_[int(which)];
}

QWidget* FrmSelectPort::frameWidget()
{
    // The parent is a sub-window only after addFamilyWindow has put the window into an area.
    // Before that, or without an area, the window is its own frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void FrmSelectPort::bringToFront()
{
    BringChildToFront(this);
}

void FrmSelectPort::unload()
{
    // Closing the frame takes the sub-window away together with its content, so no empty frame
    // stays behind.
    frameWidget()->close();
}

void FrmSelectPort::closeEvent(QCloseEvent* event)
{
    // Closing is never refused or questioned here. Because of WA_DeleteOnClose the destructor
    // follows and calls unloaded() again, so that call must be repeatable.
    event->accept();
    unloaded();
}

// Qt ignores setFocus on a disabled widget, so a button has to be enabled through buttonsChanged
// before the focus is sent to it.
void FrmSelectPort::setFocusTo(Focus focus)
{
    switch (focus) {
    case Focus::Source: sourceView_->setFocus(); break;
    case Focus::Target: targetView_->setFocus(); break;
    case Focus::OK: button(SelectPortButton::OK)->setFocus(); break;
    case Focus::Cancel: button(SelectPortButton::Cancel)->setFocus(); break;
    }
}

void FrmSelectPort::buttonsChanged()
{
    // Every button is set from the base's current answers, so no earlier state lingers: when the
    // default moves from one button to another, the old one is cleared in the same pass.
    for (const ButtonDesign& design : kButtons) {
        QPushButton* b = button(design.which);
        b->setEnabled(buttonEnabled(design.which));
        b->setDefault(defaultButton() == design.which);
    }
}

void FrmSelectPort::captionChanged()
{
    setWindowTitle(caption());
    // The sub-window's title bar has its own title, so it is set as well; a top-level window needs
    // only the first call.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->setWindowTitle(caption());
}

void FrmSelectPort::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void FrmSelectPort::applyLayout()
{
    // The layout rules work on the outer size, frame included, and not on this widget's own size.
    const QSize outer = frameWidget()->size();
    const auto layout = SelectPortLayoutFor(pixelsToTwips(outer.width()), pixelsToTwips(outer.height()));
    // Without a layout for this size everything stays where it is. The second test covers a resize
    // that comes before buildWidgets has made the lists.
    if (!layout || !sourceView_)
        return;
    const int listWidth = twipsToPixels(layout->listWidth);
    const int listHeight = twipsToPixels(layout->listHeight);
    sourceView_->resize(listWidth, listHeight);
    // Both lists get the same size, and the target takes its top from the source, so they stay
    // level.
    targetView_->setGeometry(twipsToPixels(layout->targetLeft), sourceView_->y(), listWidth, listHeight);
    // The column count goes to the list models, while the sizes above go to the views.
    lbSource().setColumns(layout->listColumns);
    lbTarget().setColumns(layout->listColumns);
    label1_->resize(listWidth, label1_->height());
    label2_->setGeometry(targetView_->x(), label2_->y(), listWidth, label2_->height());
    // All six buttons move to the new left edge, but only OK and Cancel get a new top. Add All,
    // for instance, keeps the one made from its 600 twips.
    for (const ButtonDesign& design : kButtons) {
        QPushButton* b = button(design.which);
        int top = b->y();
        if (design.which == SelectPortButton::OK)
            top = twipsToPixels(layout->okTop);
        else if (design.which == SelectPortButton::Cancel)
            top = twipsToPixels(layout->cancelTop);
        b->move(twipsToPixels(layout->buttonLeft), top);
    }
}

} // namespace q40
