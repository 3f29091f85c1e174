/*
 * Draws a sheet window from the models of its SheetWindow base and feeds user input back into that
 * base. Toolbar clicks and Ctrl shortcuts both end in ExcutetbrChildFunction with the same button
 * numbers, while wheel turns go to MouseWheel of the active sheet. Keys and wheel turns arrive
 * through an event filter on the whole application, so each window first checks that the receiver
 * is its own. Sizes are kept in twips in the models and converted to pixels for the widgets.
 * Closing runs through closeEvent, which asks first unless unload() started it.
 */
#include "sheet/ui/frm_child.h"
#include "core/globals.h"
#include "shell/command_line.h"
#include "shell/ui/help_window.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/control_views.h"
#include "platform/clipboard.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/grid_view.h"
#include "print/ui/show_print_window.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/sheet_area.h"
#include "sheet/ui/sheet_toolbar.h"
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace q40 {

namespace {

// Places and sizes from the window's design, in twips.
constexpr int kDashboardHeight = 480;
constexpr QRect kTenantCaption(150, 90, 1140, 285);
constexpr QRect kTenantSelector(1425, 45, 705, 360);
constexpr QRect kGroupCaption(2205, 75, 2085, 300);
constexpr QRect kGroupSelector(4500, 45, 2895, 360);
constexpr QRect kInfoLine(60, 0, 11475, 285);
constexpr QRect kFormGrid(90, 315, 3075, 3045);
// The design places add up: this grid ends at 6825 + 4845 = 11670 twips, the width in kDesignSize.
constexpr QRect kTollGrid(6825, 315, 4845, 5895);
constexpr QSize kDesignSize(11670, 8595);
constexpr int kDesignToolbarHeight = 450;

QRect pixels(const QRect& twips)
{
    return QRect(twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
                 twipsToPixels(twips.height()));
}

// The grid models hold twips, so nothing is converted here; applyResizeRules later writes widths
// and heights in the same unit.
void placeGridModel(GridModel& grid, const QRect& twips)
{
    grid.setLeft(twips.x());
    grid.setTop(twips.y());
    grid.setWidth(twips.width());
    grid.setHeight(twips.height());
}

// The control characters of the shortcuts that the window sees before any of its controls.
int commandOfControlKey(int key)
{
    // Zero means "no command", and handleKeyPreview relies on it to let other keys pass untouched.
    switch (key) {
    case Qt::Key_C: return SheetButton::Copy;
    case Qt::Key_F: return SheetButton::Find;
    case Qt::Key_L: return SheetButton::Reload;
    case Qt::Key_P: return SheetButton::Print;
    case Qt::Key_R: return SheetButton::Repeat;
    case Qt::Key_S: return SheetButton::Save;
    case Qt::Key_V: return SheetButton::Paste;
    case Qt::Key_X: return SheetButton::Cut;
    default: return 0;
    }
}

} // namespace

// The order matters: buildWidgets gives the grid models their design sizes, and applyResizeRules
// then replaces them with sizes that fit the window. The other way round, the design sizes would
// win until the next resize.
FrmChild::FrmChild(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmChild"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(pixels(QRect(QPoint(), kDesignSize)).size());
    buildWidgets();
    connectGridEvents();
    applyResizeRules();
    // The window sees every key and wheel turn before its controls do.
    qApp->installEventFilter(this);
}

FrmChild::~FrmChild()
{
    // After a normal close, closeEvent has already called unloaded(), so it must tolerate a second
    // call. This one serves a window deleted without closing, as discardSheetWindow does.
    unloaded();
}

// Stacks three bands without gaps: the toolbar, the selector bar of fixed height, and the area
// with the hint line and grids. The views take pointers to models that belong to the SheetWindow
// base.
void FrmChild::buildWidgets()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    toolbar_ = new SheetToolbar(&tbrChild(), this);
    connect(toolbar_, &SheetToolbar::buttonClicked, this,
            [this](int index) { runGuarded("sheet command", [&] { ExcutetbrChildFunction(index); }); });
    layout->addWidget(toolbar_);

    dashboard_ = new QWidget(this);
    dashboard_->setObjectName(QStringLiteral("picDashBoard"));
    dashboard_->setFixedHeight(twipsToPixels(kDashboardHeight));
    tenantCaption_ = new LabelView(&lblTenant(), dashboard_);
    tenantCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tenantCaption_->setGeometry(pixels(kTenantCaption));
    tenantView_ = new ComboView(&cboTenant(), dashboard_);
    tenantView_->setObjectName(QStringLiteral("cboTenant"));
    tenantView_->setGeometry(pixels(kTenantSelector));
    groupCaption_ = new LabelView(&lblGroup(), dashboard_);
    groupCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    groupCaption_->setGeometry(pixels(kGroupCaption));
    groupView_ = new ComboView(&cboGroup(), dashboard_);
    groupView_->setObjectName(QStringLiteral("cboGroup"));
    groupView_->setGeometry(pixels(kGroupSelector));
    connect(&picDashBoard(), &PanelModel::refreshRequested, dashboard_, qOverload<>(&QWidget::update));
    layout->addWidget(dashboard_);

    bottom_ = new QWidget(this);
    bottom_->setObjectName(QStringLiteral("picBottom"));
    // A plain child widget does not paint its own background, so without this the palette colour
    // set below would not show.
    bottom_->setAutoFillBackground(true);
    QPalette workspace = bottom_->palette();
    workspace.setColor(QPalette::Window, palette().color(QPalette::Mid));
    bottom_->setPalette(workspace);
    // The stretch factor of 1 gives this band all the height that the other two leave over.
    layout->addWidget(bottom_, 1);

    infoView_ = new LabelView(&lblInfo(), bottom_);
    infoView_->setObjectName(QStringLiteral("lblInfo"));
    infoView_->setGeometry(pixels(kInfoLine));
    infoView_->setAutoFillBackground(true);
    QFont bold = infoView_->font();
    bold.setBold(true);
    infoView_->setFont(bold);
    QPalette hint = infoView_->palette();
    hint.setColor(QPalette::Window, QColor(0, 255, 255));
    hint.setColor(QPalette::WindowText, QColor(255, 0, 0));
    infoView_->setPalette(hint);

    // Left and top are settled here for good; applyResizeRules changes only widths and heights.
    placeGridModel(grdForm(), kFormGrid);
    placeGridModel(grdToll(), kTollGrid);
    formView_ = new GridView(&grdForm(), bottom_);
    formView_->setObjectName(QStringLiteral("grdForm"));
    tollView_ = new GridView(&grdToll(), bottom_);
    tollView_->setObjectName(QStringLiteral("grdToll"));
}

// The answer changes during the window's life: it is the window itself until showSheetWindow wraps
// it in a sub-window. Ask again each time instead of keeping the pointer.
QWidget* FrmChild::frameWidget()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void FrmChild::applyResizeRules()
{
    // The window's outer size, as the layout rules measure it.
    const QSize outer = frameWidget()->size();
    const int toolbarHeight = toolbar_ ? pixelsToTwips(toolbar_->sizeHint().height()) : kDesignToolbarHeight;
    const SheetGridSizes sizes =
        GridSizesForWindow(pixelsToTwips(outer.width()), pixelsToTwips(outer.height()), toolbarHeight);
    // An empty size means the grid keeps the one it has. Only the form grid's width follows the
    // window, while both grids share one height.
    if (sizes.formWidth)
        grdForm().setWidth(*sizes.formWidth);
    if (sizes.gridHeight) {
        grdForm().setHeight(*sizes.gridHeight);
        grdToll().setHeight(*sizes.gridHeight);
    }
}

void FrmChild::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    runGuarded("sheet resize", [this] { applyResizeRules(); });
}

void FrmChild::setCaption(const QString& caption)
{
    // The base keeps the text for caption(). If no sub-window exists yet, showSheetWindow copies
    // caption() to the frame later.
    SheetWindow::setCaption(caption);
    setWindowTitle(caption);
    if (frameWidget() != this)
        frameWidget()->setWindowTitle(caption);
}

// Null means that the focus is outside both grids, for example in a selector, so callers must
// allow for it.
GridModel* FrmChild::focusedGrid()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    // isAncestorOf is false for the widget itself, hence two tests: one for the view and one for a
    // child inside it that holds the focus.
    if (focus == formView_ || formView_->isAncestorOf(focus))
        return &grdForm();
    if (focus == tollView_ || tollView_->isAncestorOf(focus))
        return &grdToll();
    return nullptr;
}

void FrmChild::clearClipboard()
{
    clipboard().clear();
}

void FrmChild::showHelp(int mmc)
{
    ShowHelpForMmc(mmc);
}

void FrmChild::showPrintWindow()
{
    ShowPrintWindow(*this, caption());
}

void FrmChild::bringToFront()
{
    BringChildToFront(this);
    // Activating a sub-window that is already active sends no signal, so SheetArea would not call
    // activated() then. In other cases it may run twice.
    activated();
}

void FrmChild::unload()
{
    // Must be set before close(), because closeEvent runs inside that call and would otherwise ask
    // the user.
    closingByCode_ = true;
    frameWidget()->close();
}

void FrmChild::closeEvent(QCloseEvent* event)
{
    // The close box must not drop unsaved edits (or an owed on-line send) without asking.
    if (!closingByCode_) {
        bool keep = false;
        runGuarded("sheet close", [&] { keep = !ConfirmSheetClose(*this); });
        if (keep) {
            event->ignore();
            return;
        }
    }
    event->accept();
    // Listeners hear this while the window is still a complete FrmChild. SheetArea drops it from
    // its lists here and brings the next window forward, before unloaded() runs.
    emit unloading(this);
    unloaded();
}

bool FrmChild::isOwnWidget(QObject* object) const
{
    // The application filter also sees objects that are not widgets; the cast gives null for them
    // and the answer is false.
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && (widget == this || isAncestorOf(widget));
}

// An event that nobody took goes on to the receiver's parent: handle it once only.
bool FrmChild::alreadySeen(QObject* receiver, QEvent* event)
{
    // Example: a key ignored by a cell editor is first seen with the editor as receiver, then
    // again with the grid view, its ancestor, and the same event pointer. The second call returns
    // true.
    auto* widget = qobject_cast<QWidget*>(receiver);
    auto* last = qobject_cast<QWidget*>(lastPreviewReceiver_.data());
    // The old event pointer is only compared, never followed. A later event may reuse the address,
    // so the receiver must also be an ancestor of the last one.
    const bool seen = event == lastPreviewed_ && last && widget && widget != last && widget->isAncestorOf(last);
    lastPreviewed_ = event;
    lastPreviewReceiver_ = receiver;
    return seen;
}

bool FrmChild::handleKeyPreview(QKeyEvent* event)
{
    // Shift is left out of the mask, so Ctrl+Shift+C still counts as Ctrl+C, while Ctrl+Alt+C
    // leaves two modifiers and is refused.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::ControlModifier)
        return false;
    const int command = commandOfControlKey(event->key());
    if (command == 0)
        return false;
    runGuarded("sheet shortcut", [&] { ExcutetbrChildFunction(command); });
    return false;   // the key goes on to the control that has the focus
}

bool FrmChild::handleWheel(QObject* receiver, QWheelEvent* event)
{
    if (gWheelDisabled)
        return false;
    // The selectors keep their own wheel; a sideways turn is the grid's.
    for (QObject* o = receiver; o && o != this; o = o->parent()) {
        if (qobject_cast<ComboView*>(o))
            return false;
    }
    // An ordinary mouse notch gives 120 here, positive when turned away from the user. A purely
    // sideways turn gives 0 and is passed on.
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return false;
    SheetWindow* active = ActiveSheetWindow();
    if (!active)
        return false;
    // The position is relative to the widget that received the event, not to the sheet window.
    const QPoint at = event->position().toPoint();
    runGuarded("mouse wheel", [&] { active->MouseWheel(int(event->buttons()), delta, at.x(), at.y()); });
    // Swallows the event, so the control under the pointer does not scroll as well.
    return true;
}

bool FrmChild::eventFilter(QObject* watched, QEvent* event)
{
    // This runs for every event in the program, so the cheap type test comes first. It also makes
    // the casts below valid.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::Wheel)
        return QWidget::eventFilter(watched, event);
    // The ownership test must come first, because alreadySeen records what it is given. With
    // several sheets open, each has its own filter and only the receiver's window goes on.
    if (!isOwnWidget(watched) || alreadySeen(watched, event))
        return false;
    if (type == QEvent::KeyPress)
        return handleKeyPreview(static_cast<QKeyEvent*>(event));
    return handleWheel(watched, static_cast<QWheelEvent*>(event));
}

} // namespace q40
