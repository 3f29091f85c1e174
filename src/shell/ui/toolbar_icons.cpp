/*
 * Draws the pictures of the toolbar buttons and of the program with QPainter, so no image files
 * are loaded. MainToolbarIcon turns a button number into a drawing function through drawingFor,
 * and iconOf has render run that function once for each icon size. The drawing functions put
 * together shared shapes such as page, folder, cabinet and arrow, and later strokes cover earlier
 * ones, so the order of the calls decides what lies in front. Each shape sets the pen and brush it
 * needs and leaves them set, so a caller must choose its own again afterwards.
 */
#include "shell/ui/toolbar_icons.h"
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>
#include <functional>

namespace q40 {

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
using Drawing = std::function<void(QPainter&)>;

const QColor kOutline(0x40, 0x40, 0x40);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kFolderBack(0xE0, 0xA8, 0x20);
const QColor kFolderFront(0xFF, 0xD2, 0x5A);
const QColor kBlue(0x25, 0x6E, 0xC8);
const QColor kGreen(0x2E, 0x9E, 0x3E);
const QColor kRed(0xD0, 0x30, 0x30);

// The width is in grid units and scales with the picture: 1.2 becomes 0.6 pixels at size 16 and
// 1.8 at size 48.
QPen pen(const QColor& c, double w = 1.2) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A sheet with its top right corner cut off, the folded flap over the cut, and ruled lines below
// it. The fold is 32% of the width: a page 19 wide folds 6.08.
void page(QPainter& p, const QRectF& r)
{
    const double fold = r.width() * 0.32;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(pen(kOutline));
    p.setBrush(kPaper);
    p.drawPath(path);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawPath(corner);
    p.setPen(pen(QColor(0x9A, 0xB4, 0xD8), 1));
    // Starts below the fold so that no line crosses the flap. For the page of drawNew, top 3 and
    // bottom 29, the lines fall at 12.08, 15.58, 19.08, 22.58 and 26.08.
    for (double y = r.top() + fold + 3; y < r.bottom() - 2; y += 3.5)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// The back with its raised tab is drawn first and the front over it. An open folder's front is a
// slanted flap that reaches 2 units past the right edge of r, so the caller has to leave room
// there.
void folder(QPainter& p, const QRectF& r, bool open)
{
    QPainterPath back;
    back.moveTo(r.left(), r.top() + 3);
    back.lineTo(r.left() + r.width() * 0.35, r.top() + 3);
    back.lineTo(r.left() + r.width() * 0.45, r.top());
    back.lineTo(r.right(), r.top());
    back.lineTo(r.bottomRight());
    back.lineTo(r.bottomLeft());
    back.closeSubpath();
    p.setPen(pen(QColor(0x90, 0x68, 0x10)));
    p.setBrush(kFolderBack);
    p.drawPath(back);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, kFolderFront.lighter(110));
    g.setColorAt(1, kFolderFront);
    p.setBrush(g);
    if (open) {
        QPainterPath front;
        front.moveTo(r.left() + 5, r.top() + 9);
        front.lineTo(r.right() + 2, r.top() + 9);
        front.lineTo(r.right() - 3, r.bottom());
        front.lineTo(r.left(), r.bottom());
        front.closeSubpath();
        p.drawPath(front);
    } else {
        p.drawRoundedRect(QRectF(r.left(), r.top() + 6, r.width(), r.height() - 6), 1.5, 1.5);
    }
}

void badge(QPainter& p, const QPointF& c, double radius, const QColor& fill)
{
    p.setPen(pen(fill.darker(140)));
    p.setBrush(fill);
    p.drawEllipse(c, radius, radius);
}

// The arms reach `half` units from the centre each way. It is white, so it has to be drawn after
// the badge it lies on.
void cross(QPainter& p, const QPointF& c, double half)
{
    p.setPen(pen(Qt::white, 2.2));
    p.drawLine(c + QPointF(-half, -half), c + QPointF(half, half));
    p.drawLine(c + QPointF(-half, half), c + QPointF(half, -half));
}

void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& c)
{
    // A broad arrow from `from` to `to` (vertical or horizontal).
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // The direction is divided by its length, so `from` and `to` must be different points.
    const QPointF u(d.x() / len, d.y() / len);
    const QPointF n(-u.y(), u.x());
    const double shaft = 3.2, head = 7.5, headLen = 8;
    // The tip lies exactly on `to` and the head takes the last 8 units. In drawUpload the arrow
    // runs from x 2 to 15, so the neck is at 7; around y 16 the shaft spans 12.8 to 19.2 and the
    // head 8.5 to 23.5.
    const QPointF neck = to - u * headLen;
    QPolygonF poly;
    poly << from + n * shaft << neck + n * shaft << neck + n * head << to << neck - n * head << neck - n * shaft
         << from - n * shaft;
    p.setPen(pen(c.darker(150)));
    p.setBrush(c);
    p.drawPolygon(poly);
}

// The telephone system: a grey cabinet with a row of lamps.
void cabinet(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0x80, 0x88, 0x90));
    g.setColorAt(1, QColor(0x50, 0x58, 0x60));
    p.setPen(pen(QColor(0x30, 0x30, 0x30)));
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? QColor(0x50, 0xE0, 0x50) : QColor(0xF0, 0xC0, 0x30));
        p.drawEllipse(QPointF(r.left() + 4 + i * 4, r.top() + 4), 1.3, 1.3);
    }
    p.setPen(pen(QColor(0x30, 0x34, 0x38), 1));
    for (double y = r.top() + 8; y < r.bottom() - 2; y += 3)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

// `tip` is the meeting point, and the housing starts 2 units behind it. Only the plug that points
// right gets pins, which reach 1 unit past the tip; the other one serves as the socket.
void plug(QPainter& p, const QPointF& tip, bool pointsRight, const QColor& body)
{
    const double dir = pointsRight ? 1 : -1;
    p.setPen(pen(QColor(0x30, 0x30, 0x30)));
    p.setBrush(body);
    const QRectF housing = pointsRight ? QRectF(tip.x() - 11, tip.y() - 5, 9, 10) : QRectF(tip.x() + 2, tip.y() - 5, 9, 10);
    p.drawRoundedRect(housing, 2, 2);
    if (pointsRight) {
        p.setBrush(QColor(0xC8, 0xC8, 0xC8));
        p.drawRect(QRectF(tip.x() - 2, tip.y() - 3.5, 3, 2));
        p.drawRect(QRectF(tip.x() - 2, tip.y() + 1.5, 3, 2));
    }
    // The cable.
    p.setPen(pen(QColor(0x30, 0x30, 0x30), 2));
    const double cableStart = pointsRight ? housing.left() : housing.right();
    // The cable leaves the back of the housing, away from the tip. In drawOffLine the left one
    // runs from x 2 to -5 and is cut off by the edge of the picture.
    p.drawLine(QPointF(cableStart, tip.y()), QPointF(cableStart - dir * 7, tip.y()));
}

void drawNew(QPainter& p)
{
    page(p, QRectF(7, 3, 19, 26));
    // A spark: the file is new.
    p.setPen(pen(QColor(0xE0, 0x90, 0x00), 1.6));
    const QPointF c(8, 8);
    // Each pass draws a whole diameter, so four steps of 45 degrees give eight rays.
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 5.5, c - QPointF(std::cos(a), std::sin(a)) * 5.5);
    }
    p.setBrush(QColor(0xFF, 0xE0, 0x40));
    p.setPen(pen(QColor(0xE0, 0x90, 0x00)));
    p.drawEllipse(c, 2.2, 2.2);
}

void drawOpen(QPainter& p)
{
    page(p, QRectF(10, 3, 15, 16));
    // Drawn after the page, so the folder covers its lower part and the sheet seems to stick out
    // of it.
    folder(p, QRectF(3, 9, 25, 19), true);
}

void drawClose(QPainter& p)
{
    folder(p, QRectF(3, 6, 24, 19), false);
    badge(p, QPointF(23, 23), 6.5, kRed);
    cross(p, QPointF(23, 23), 2.8);
}

void drawChange(QPainter& p)
{
    // A small tree: a root and three leaves, with a turning arrow beside it.
    p.setPen(pen(QColor(0x70, 0x70, 0x70)));
    p.drawLine(QPointF(7, 9), QPointF(7, 26));
    for (double y : {15.0, 21.0, 26.0})
        p.drawLine(QPointF(7, y), QPointF(12, y));
    p.setBrush(kFolderFront);
    p.setPen(pen(QColor(0x90, 0x68, 0x10)));
    p.drawRect(QRectF(3, 4, 8, 6));
    p.setBrush(kPaper);
    p.setPen(pen(kOutline));
    for (double y : {15.0, 21.0, 26.0})
        p.drawRect(QRectF(12, y - 2.5, 6, 5));
    p.setPen(pen(kBlue, 2.4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arc
    // starts at 30 degrees and runs through 260, leaving a gap at the lower right; the arrowhead
    // sits at its starting end.
    p.drawArc(QRectF(17, 5, 12, 12), 30 * 16, 260 * 16);
    QPolygonF head;
    head << QPointF(29.5, 5) << QPointF(29.5, 11.5) << QPointF(23.5, 9);
    p.setPen(pen(kBlue));
    p.setBrush(kBlue);
    p.drawPolygon(head);
}

void drawOnLine(QPainter& p)
{
    // The tips nearly coincide, so the pins end at x 17.5, just short of the other housing at 18.
    // In drawOffLine they end at 14 and the housing begins at 22, which shows as a gap.
    plug(p, QPointF(16.5, 16), true, QColor(0x60, 0x60, 0x60));
    plug(p, QPointF(16, 16), false, QColor(0x60, 0x60, 0x60));
    badge(p, QPointF(16, 6), 4.5, kGreen);
    p.setPen(pen(Qt::white, 1.8));
    p.drawLine(QPointF(13.8, 6.2), QPointF(15.5, 8));
    p.drawLine(QPointF(15.5, 8), QPointF(18.5, 4.3));
}

void drawOffLine(QPainter& p)
{
    plug(p, QPointF(13, 19), true, QColor(0x60, 0x60, 0x60));
    plug(p, QPointF(20, 19), false, QColor(0x60, 0x60, 0x60));
    badge(p, QPointF(16.5, 7), 5, kRed);
    cross(p, QPointF(16.5, 7), 2.2);
}

void drawUpload(QPainter& p)
{
    cabinet(p, QRectF(15, 3, 14, 26));
    // The arrow ends on the cabinet's left edge, x 15, pointing into it; drawDownload has the
    // cabinet on the left and the arrow leading away from it.
    arrow(p, QPointF(2, 16), QPointF(15, 16), kGreen);
}

void drawDownload(QPainter& p)
{
    cabinet(p, QRectF(3, 3, 14, 26));
    arrow(p, QPointF(17, 16), QPointF(30, 16), kBlue);
}

void drawCard(QPainter& p)
{
    p.setPen(pen(QColor(0x1E, 0x5A, 0x28)));
    p.setBrush(QColor(0x3A, 0x9A, 0x4A));
    p.drawRect(QRectF(3, 6, 26, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE8, 0xC0, 0x40));
    // Gives seven contacts, at x 6 to 24, hanging below the board's lower edge at y 24.
    for (double x = 6; x < 27; x += 3)
        p.drawRect(QRectF(x, 24, 1.8, 4));
    p.setBrush(QColor(0x20, 0x20, 0x20));
    p.drawRect(QRectF(6, 9, 8, 8));
    p.drawRect(QRectF(17, 9, 9, 5));
    p.setPen(pen(QColor(0xC8, 0xE8, 0xC0), 0.9));
    p.drawLine(QPointF(14, 13), QPointF(17, 13));
    p.drawLine(QPointF(10, 17), QPointF(10, 21));
    p.drawLine(QPointF(21, 14), QPointF(21, 21));
}

void drawProgram(QPainter& p)
{
    // A processor chip taking a new program.
    p.setPen(pen(QColor(0x90, 0x90, 0x90), 1.4));
    for (double y = 11; y < 29; y += 4) {
        p.drawLine(QPointF(3, y), QPointF(7, y));
        p.drawLine(QPointF(21, y), QPointF(25, y));
    }
    p.setPen(pen(QColor(0x10, 0x10, 0x10)));
    p.setBrush(QColor(0x30, 0x34, 0x3A));
    p.drawRoundedRect(QRectF(7, 9, 14, 20), 1.5, 1.5);
    p.setBrush(QColor(0x70, 0x78, 0x80));
    p.drawEllipse(QPointF(10, 12), 1.2, 1.2);
    arrow(p, QPointF(26, 16), QPointF(26, 2), kGreen);
}

void drawSetup(QPainter& p)
{
    // A gear.
    const QPointF c(16, 16);
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees, by turns at radius 13 for a tooth and 10 for a gap. Both ends
    // of a step use the same radius, so the line joining one step to the next forms the side of a
    // tooth.
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * M_PI / teeth;
        const double a1 = (i + 1) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 13 : 10;
        const QPointF p0 = c + QPointF(std::cos(a0), std::sin(a0)) * r;
        const QPointF p1 = c + QPointF(std::cos(a1), std::sin(a1)) * r;
        if (i == 0)
            gear.moveTo(p0);
        else
            gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, 4.5, 4.5);
    QRadialGradient g(c, 14);
    g.setColorAt(0, QColor(0xB0, 0xB8, 0xC0));
    g.setColorAt(1, QColor(0x70, 0x78, 0x84));
    p.setPen(pen(QColor(0x38, 0x40, 0x48)));
    p.setBrush(g);
    // The hole is cut out of the shape and not painted over, so the middle of the gear stays
    // transparent.
    p.drawPath(gear.subtracted(hole));
}

void drawExit(QPainter& p)
{
    // A door standing open, with an arrow leaving through it.
    p.setPen(pen(QColor(0x50, 0x38, 0x20)));
    p.setBrush(QColor(0xF4, 0xF0, 0xE8));
    p.drawRect(QRectF(5, 3, 15, 26));
    QPolygonF door;
    // The hinge edge matches the frame's left side at x 5; the free edge is shifted down, from 6
    // to 31, which makes the door look swung open.
    door << QPointF(5, 3) << QPointF(14, 6) << QPointF(14, 31) << QPointF(5, 29);
    p.setBrush(QColor(0xA8, 0x6A, 0x30));
    p.drawPolygon(door);
    p.setBrush(QColor(0xF0, 0xD0, 0x40));
    p.drawEllipse(QPointF(12, 18), 1, 1);
    arrow(p, QPointF(15, 16), QPointF(30, 16), kRed);
}

void drawAbout(QPainter& p)
{
    // The gradient's centre lies up and left of the circle's centre, so the ball looks lit from
    // that side.
    QRadialGradient g(QPointF(13, 11), 16);
    g.setColorAt(0, kBlue.lighter(140));
    g.setColorAt(1, kBlue);
    p.setPen(pen(kBlue.darker(150)));
    p.setBrush(g);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 9.5), 2.3, 2.3);
    p.drawRoundedRect(QRectF(14, 13.5, 4, 11), 1, 1);
}

void drawHelp(QPainter& p)
{
    // A book with a question mark.
    p.setPen(pen(QColor(0x20, 0x40, 0x80)));
    p.setBrush(QColor(0x30, 0x60, 0xB0));
    p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 25, 18, 3));
    QFont f;
    f.setBold(true);
    // A pixel size counts in grid units here and so scales with the picture; a point size would
    // also depend on the resolution of the device.
    f.setPixelSize(18);
    p.setFont(f);
    p.setPen(QColor(0xFF, 0xE0, 0x50));
    p.drawText(QRectF(6, 3, 20, 22), Qt::AlignCenter, QStringLiteral("?"));
}

// The program's own picture: the telephone system's cabinet with a handset in front.
void drawProgramIcon(QPainter& p)
{
    cabinet(p, QRectF(4, 2, 19, 27));
    QPainterPath handset;
    handset.moveTo(14, 26);
    // The curve begins and ends at y 26 and rises to 18.5 in the middle.
    handset.cubicTo(14, 16, 30, 16, 30, 26);
    p.setPen(pen(QColor(0x10, 0x50, 0x20), 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(handset);
    p.setPen(pen(QColor(0x30, 0xB0, 0x50), 3));
    // The same path again with a thinner pen: 3 over 4.5 leaves a dark rim of 0.75 on either side.
    p.drawPath(handset);
    p.setPen(pen(QColor(0x10, 0x50, 0x20)));
    p.setBrush(QColor(0x30, 0xB0, 0x50));
    p.drawRoundedRect(QRectF(11, 24, 7, 5), 1.5, 1.5);
    p.drawRoundedRect(QRectF(26, 24, 7, 5), 1.5, 1.5);
}

// The numbers are the toolbar's button numbers, counted from 1. The ones missing here, such as 4
// and 6, are separators; they and unknown numbers give an empty function, which the caller has to
// test before drawing.
Drawing drawingFor(int index)
{
    switch (index) {
    case 1: return drawNew;
    case 2: return drawOpen;
    case 3: return drawClose;
    case 5: return drawChange;
    case 7: return drawOnLine;
    case 8: return drawOffLine;
    case 10: return drawUpload;
    case 11: return drawDownload;
    case 13: return drawCard;
    case 15: return drawProgram;
    case 16: return drawSetup;
    case 18: return drawExit;
    case 20: return drawAbout;
    case 21: return drawHelp;
    default: return {};
    }
}

QPixmap render(const Drawing& draw, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap has undefined contents, so it is cleared before anything is drawn; what the
    // drawing leaves free stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on one unit is size / 32 pixels: 0.5 at size 16 and 1.5 at size 48.
    p.scale(size / 32.0, size / 32.0);
    draw(p);
    return pixmap;
}

QIcon iconOf(const Drawing& draw)
{
    QIcon icon;
    // Each size is drawn from the shapes instead of being scaled from one pixmap, which keeps the
    // edges sharp; the toolbar asks for 32.
    for (int size : {16, 24, 32, 48})
        icon.addPixmap(render(draw, size));
    return icon;
}

} // namespace

QIcon MainToolbarIcon(int buttonIndex)
{
    const Drawing draw = drawingFor(buttonIndex);
    // Calling an empty std::function throws, so a number without a drawing ends here with a null
    // icon.
    return draw ? iconOf(draw) : QIcon();
}

QIcon ProgramIcon() { return iconOf(drawProgramIcon); }

} // namespace q40
