/*
 * Builds the toolbar by walking the positions from 1 upwards: tooltipText looks each one up in a
 * fixed table, a zero result becomes a separator, and any other gets an action whose icon
 * buttonIcon paints in code. The draw functions paint in layers, later shapes covering earlier
 * ones, and set their own pen and brush, so none depends on another's painter state. Afterwards
 * the model's buttonChanged signal reaches syncButton, which copies the enabled state to the
 * action, while clicks leave as buttonClicked.
 */
#include "sheet/ui/sheet_toolbar.h"
#include "core/lang.h"
#include "sheet/sheet_window.h"
#include <QAction>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <cmath>
#include <numbers>

namespace q40 {

namespace {

// The draw functions use coordinates fixed for this size, so changing it alone would crop the
// pictures or leave them in a corner.
constexpr int kIconSize = 24;

struct ButtonDef {
    int index;
    int tooltip;   // the button's tag: a language text number
};

// A position without a row here becomes a separator. A new button needs a row with a text number
// other than 0, and a case in buttonIcon, without which its icon stays blank.
constexpr ButtonDef kButtons[] = {
    {SheetButton::Save, 170},
    {SheetButton::Print, 171},
    {SheetButton::Cut, 172},
    {SheetButton::Copy, 173},
    {SheetButton::Paste, 174},
    {SheetButton::Find, 175},
    {SheetButton::Previous, 176},
    {SheetButton::Next, 177},
    {SheetButton::Help, 178},
    {SheetButton::Close, 179},
    {SheetButton::Reload, 180},
    {SheetButton::Repeat, 181},
};

const QColor kInk(40, 48, 64);
const QColor kPaper(252, 252, 248);
const QColor kBlue(46, 104, 176);
const QColor kGreen(52, 140, 72);
const QColor kRed(192, 48, 44);
const QColor kMetal(150, 158, 170);

QPen ink(qreal width = 1.4) { return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws a sheet with its top right corner cut off and grey lines every 3 units, and leaves the
// grey pen set for the caller. From top 3.5 a height of 14 gives lines at 9.5 and 12.5, as 15.5 is
// no longer below the limit; a height of 8 gives none.
void page(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    const qreal fold = 4;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(ink(1.2));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.setPen(QPen(kMetal, 1));
    for (qreal y = r.top() + 6; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
}

void drawSave(QPainter& p)
{
    p.setPen(ink());
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 3.5, 10, 7));
    p.setBrush(kMetal);
    p.drawRect(QRectF(7, 14, 10, 6.5));
    p.setBrush(kInk);
    p.drawRect(QRectF(13, 5, 2, 4));
}

void drawPrint(QPainter& p)
{
    page(p, QRectF(7, 3, 10, 8));
    p.setPen(ink());
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(3.5, 10, 17, 8), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 15, 10, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(17.5, 12.8), 1, 1);
}

void drawCut(QPainter& p)
{
    p.setPen(QPen(kMetal, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 3), QPointF(15.5, 15));
    p.drawLine(QPointF(17, 3), QPointF(8.5, 15));
    p.setPen(QPen(kRed, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7, 18), 3.2, 3.2);
    p.drawEllipse(QPointF(17, 18), 3.2, 3.2);
}

void drawCopy(QPainter& p)
{
    page(p, QRectF(3.5, 3.5, 11, 14));
    // The opaque fill hides the overlapped part of the first sheet, so this one seems to lie in
    // front.
    page(p, QRectF(9.5, 7.5, 11, 14));
}

void drawPaste(QPainter& p)
{
    p.setPen(ink());
    p.setBrush(QColor(176, 128, 72));
    p.drawRoundedRect(QRectF(3.5, 4.5, 14, 17), 2, 2);
    p.setBrush(kMetal);
    p.drawRoundedRect(QRectF(7, 2.5, 7, 4), 1, 1);
    page(p, QRectF(10.5, 9.5, 10, 12));
}

void drawFind(QPainter& p)
{
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first so that the lens, filled afterwards, covers its rounded inner end.
    p.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5));
    p.setPen(ink(1.8));
    p.setBrush(QColor(200, 226, 250));
    p.drawEllipse(QPointF(10, 10), 6, 6);
}

void drawArrow(QPainter& p, bool right)
{
    QPolygonF arrow;
    const qreal s = right ? 1 : -1;
    const qreal c = 12;
    arrow << QPointF(c - s * 7, 9) << QPointF(c + s * 1, 9) << QPointF(c + s * 1, 4.5)
          << QPointF(c + s * 8, 12) << QPointF(c + s * 1, 19.5) << QPointF(c + s * 1, 15)
          << QPointF(c - s * 7, 15);
    p.setPen(ink(1.2));
    p.setBrush(kGreen);
    p.drawPolygon(arrow);
}

void drawHelp(QPainter& p)
{
    p.setPen(ink(1.2));
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
}

void drawClose(QPainter& p)
{
    p.setPen(ink(1.2));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 2, 2);
    p.setPen(QPen(kRed, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(16, 16));
    p.drawLine(QPointF(16, 8), QPointF(8, 16));
}

void drawReload(QPainter& p)
{
    p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock, so this
    // runs from 60 to 350 degrees and leaves a gap of 70.
    p.drawArc(QRectF(4.5, 4.5, 15, 15), 60 * 16, 290 * 16);
    // The arrow head at the upper end of the arc, pointing along it.
    const qreal a = 60 * std::numbers::pi / 180;
    // Radius 7.5 around the centre gives about (15.75, 5.5); the sine is subtracted because y
    // grows downwards.
    const QPointF tip(12 + 7.5 * std::cos(a), 12 - 7.5 * std::sin(a));
    QPolygonF head;
    head << tip + QPointF(-5, -2.5) << tip + QPointF(1.5, -1) << tip + QPointF(-1.5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(head);
}

void drawRepeat(QPainter& p)
{
    // A column of cells filled downwards.
    p.setPen(ink(1.1));
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(200, 226, 250) : kPaper);
        p.drawRect(QRectF(3.5, 3.5 + i * 6, 9, 6));
    }
    QFont font = p.font();
    // Sized to the rows, which are 6 high with their tops at 3.5, 9.5 and 15.5.
    font.setPixelSize(6);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < 3; ++i)
        p.drawText(QRectF(3.5, 3.5 + i * 6, 9, 6), Qt::AlignCenter, QString::number(i + 1));
    QPolygonF arrow;
    arrow << QPointF(16, 4) << QPointF(19, 4) << QPointF(19, 14) << QPointF(21.5, 14)
          << QPointF(17.5, 20.5) << QPointF(13.5, 14) << QPointF(16, 14);
    p.setPen(ink(1));
    p.setBrush(kBlue);
    p.drawPolygon(arrow);
}

} // namespace

int SheetToolbar::tooltipText(int index)
{
    for (const ButtonDef& def : kButtons) {
        if (def.index == index)
            return def.tooltip;
    }
    return 0;
}

QIcon SheetToolbar::buttonIcon(int index)
{
    QPixmap pixmap(kIconSize, kIconSize);
    // A new pixmap holds undefined pixels, so it is cleared before the first shape.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case SheetButton::Save: drawSave(p); break;
    case SheetButton::Print: drawPrint(p); break;
    case SheetButton::Cut: drawCut(p); break;
    case SheetButton::Copy: drawCopy(p); break;
    case SheetButton::Paste: drawPaste(p); break;
    case SheetButton::Find: drawFind(p); break;
    case SheetButton::Previous: drawArrow(p, false); break;
    case SheetButton::Next: drawArrow(p, true); break;
    case SheetButton::Help: drawHelp(p); break;
    case SheetButton::Close: drawClose(p); break;
    case SheetButton::Reload: drawReload(p); break;
    case SheetButton::Repeat: drawRepeat(p); break;
    default: break;
    }
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    return QIcon(pixmap);
}

// The model must not be null, as its state is read while the buttons are made. The toolbar keeps
// the pointer without owning it.
SheetToolbar::SheetToolbar(ToolbarModel* model, QWidget* parent) : QToolBar(parent), model_(model)
{
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(kIconSize, kIconSize));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (int index = 1; index <= SheetButton::Count; ++index) {
        const int tag = tooltipText(index);
        if (tag == 0) {
            addSeparator();
            continue;
        }
        // An empty caption: the button shows its icon, and its tag's text as tooltip.
        QAction* action = addAction(buttonIcon(index), QString());
        action->setToolTip(LoadTitleString(tag));
        action->setObjectName(QStringLiteral("tbrChild_%1").arg(index));
        // The index is captured by value because the loop variable is gone by the time of a click.
        connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
        buttons_.insert(index, action);
        // Comes after the insert, since syncButton finds the action through buttons_.
        syncButton(index);
    }
    connect(model_, &ToolbarModel::buttonChanged, this, &SheetToolbar::syncButton);
}

// The lookup yields null for a separator or an unknown index, so a change reported for one is
// ignored.
void SheetToolbar::syncButton(int index)
{
    if (QAction* action = buttons_.value(index))
        action->setEnabled(model_->buttonEnabled(index));
}

} // namespace q40
