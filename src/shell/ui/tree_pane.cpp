/*
 * Lays out and runs the pane that holds a caption, a close button, a tree and a drag bar. Sizes
 * are kept in twips: LayOutTreePane computes the rectangles without touching a widget, and
 * TreePane::layOut turns them into pixels and applies them. A drag travels from the bar's mouse
 * release through the dragged signal to setWidthTwips, which clamps the width, fixes it on the
 * widget and lays the pane out again. The pane remembers the last window height and minimised
 * state, so a resize or a drag can repeat the layout without being told them.
 */
#include "shell/ui/tree_pane.h"
#include "platform/grid/grid_types.h"
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QTreeWidget>

namespace q40 {

namespace {

constexpr int kSplitterWidthTwips = 90;
constexpr int kTreeTopTwips = 360;
constexpr int kTreeLeftTwips = 25;
constexpr int kCaptionHeightTwips = 240;
constexpr int kWindowChromeTwips = 2000;   // menus, toolbar and status bar above and below the tree

QRect toPixels(const QRect& twips)
{
    return {twipsToPixels(twips.x()), twipsToPixels(twips.y()), twipsToPixels(twips.width()),
            twipsToPixels(twips.height())};
}

QIcon closeIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
    p.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
    return QIcon(pm);
}

} // namespace

int ClampTreePaneWidth(int twips) { return qBound(kTreePaneMinTwips, twips, kTreePaneMaxTwips); }

// With the design width 3015 and a window 8190 high, the tree is 6190 high and spans 25 to 2945
// across, while the bar spans 2925 to 3015. A window of 2000 twips or less gives height 0, never a
// negative one.
TreePaneGeometry LayOutTreePane(int paneWidthTwips, int windowHeightTwips, bool minimised)
{
    TreePaneGeometry g;
    g.caption = QRect(-30, 30, paneWidthTwips, kCaptionHeightTwips);
    int treeHeight = 0;
    if (!minimised && windowHeightTwips > kWindowChromeTwips)
        treeHeight = windowHeightTwips - kWindowChromeTwips;
    g.tree = QRect(kTreeLeftTwips, kTreeTopTwips, paneWidthTwips - kSplitterWidthTwips - 5, treeHeight);
    g.splitter = QRect(paneWidthTwips - kSplitterWidthTwips, kTreeTopTwips, kSplitterWidthTwips, treeHeight);
    return g;
}

TreeSplitter::TreeSplitter(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgSplitter"));
    setCursor(Qt::SizeHorCursor);
}

// The bar stays put until the release, so the press and release positions are both measured from
// the same left edge.
void TreeSplitter::mousePressEvent(QMouseEvent* event)
{
    pressXTwips_ = pixelsToTwips(qRound(event->position().x()));
    pressed_ = true;
}

void TreeSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressed_)
        return;
    pressed_ = false;
    emit dragged(pressXTwips_, pixelsToTwips(qRound(event->position().x())));
}

void TreeSplitter::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    opt.state |= QStyle::State_Horizontal;
    style()->drawControl(QStyle::CE_Splitter, &opt, &p, this);
}

TreePane::TreePane(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picForm"));
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("lblMode"));
    caption_->setAlignment(Qt::AlignCenter);
    QFont bold = caption_->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    caption_->setFont(bold);

    cancel_ = new QToolButton(this);
    cancel_->setObjectName(QStringLiteral("imgCancel"));
    cancel_->setAutoRaise(true);
    cancel_->setIcon(closeIcon());
    cancel_->setIconSize(QSize(12, 12));
    connect(cancel_, &QToolButton::clicked, this, &TreePane::closeRequested);

    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tvTreeView"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);

    splitter_ = new TreeSplitter(this);
    connect(splitter_, &TreeSplitter::dragged, this, &TreePane::imgSplitter_Dragged);

    // Comes last because it runs layOut, which uses all four child widgets.
    setWidthTwips(kTreePaneDesignTwips);
}

void TreePane::setWidthTwips(int twips)
{
    widthTwips_ = ClampTreePaneWidth(twips);
    setFixedWidth(twipsToPixels(widthTwips_));
    // Called directly because fixing an unchanged width brings no resize event.
    layOut(windowHeightTwips_, minimised_);
}

void TreePane::layOut(int windowHeightTwips, bool minimised)
{
    windowHeightTwips_ = windowHeightTwips;
    minimised_ = minimised;
    const TreePaneGeometry g = LayOutTreePane(widthTwips_, windowHeightTwips, minimised);
    caption_->setGeometry(toPixels(g.caption));
    cancel_->setGeometry(toPixels(QRect(60, 60, 240, 240)));
    cancel_->raise();
    // The window's bars take other room here than the fixed allowance counts on: a tree that
    // has a height reaches down to the pane's bottom edge.
    const int roomBelow = qMax(0, height() - twipsToPixels(g.tree.y()) - 2);
    QRect tree = toPixels(g.tree);
    // Only whether the computed height is zero matters here; the value itself gives way to the
    // room left in the pane.
    tree.setHeight(g.tree.height() > 0 ? roomBelow : 0);
    tree_->setGeometry(tree);
    QRect bar = toPixels(g.splitter);
    bar.setHeight(tree.height());
    splitter_->setGeometry(bar);
}

void TreePane::resizeEvent(QResizeEvent*) { layOut(windowHeightTwips_, minimised_); }

void TreePane::imgSplitter_Dragged(int fromTwips, int toTwips)
{
    // A press at 40 and a release at 340 widen a pane of 3015 to 3315; moving left makes it
    // narrower.
    setWidthTwips(widthTwips_ - (fromTwips - toTwips));
}

} // namespace q40
