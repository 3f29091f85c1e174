/*
 * Paints a telephone cabinet with QPainter in proportions of the widget's size, so it scales with
 * no fixed pixel layout. paintEvent works out the cabinet's rectangle and passes it to the
 * helpers: the icon gets the cabinet alone, while the splash gets background, network and cabinet
 * in that order. The order matters because each step paints over the one before it. The helpers
 * keep no state between calls beyond the pen and brush they leave in the painter.
 */
#include "core/ui/product_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

namespace q40 {

namespace {

const QColor kNight(0x0b, 0x1f, 0x3a);
const QColor kDeepBlue(0x16, 0x3d, 0x6b);
const QColor kAccent(0x4f, 0xb3, 0xe8);
const QColor kLedGreen(0x5c, 0xe0, 0x7a);
const QColor kLedAmber(0xf2, 0xb1, 0x3c);

void paintBackground(QPainter& p, const QRectF& r)
{
    QLinearGradient sky(r.topLeft(), r.bottomRight());
    sky.setColorAt(0.0, kNight);
    sky.setColorAt(1.0, kDeepBlue);
    p.fillRect(r, sky);

    // A soft glow behind the cabinet.
    QRadialGradient glow(QPointF(r.left() + r.width() * 0.78, r.top() + r.height() * 0.45), r.height() * 0.6);
    glow.setColorAt(0.0, QColor(0x4f, 0xb3, 0xe8, 70));
    glow.setColorAt(1.0, QColor(0x4f, 0xb3, 0xe8, 0));
    p.fillRect(r, glow);
}

// Lines of the network: nodes on the left half joined to the cabinet.
void paintNetwork(QPainter& p, const QRectF& r, const QRectF& cabinet)
{
    // Positions are fractions of the picture: at 480 by 300 the first node, (0.07, 0.84), lands at
    // (33.6, 252).
    const std::array<QPointF, 5> nodes = {
        QPointF(0.07, 0.84),
        QPointF(0.20, 0.93),
        QPointF(0.36, 0.80),
        QPointF(0.47, 0.94),
        QPointF(0.27, 0.72),
    };
    // The lines meet on the cabinet's left edge, a fifth of its height below the middle. The
    // cabinet is painted later and its outline covers their ends.
    const QPointF hub(cabinet.left(), cabinet.center().y() + cabinet.height() * 0.2);
    p.setPen(QPen(QColor(0x4f, 0xb3, 0xe8, 90), 1.2));
    for (const QPointF& n : nodes) {
        const QPointF at(r.left() + n.x() * r.width(), r.top() + n.y() * r.height());
        QPainterPath path(at);
        // Both control points lie halfway across, one at the node's height and one at the hub's,
        // so each line leaves and arrives horizontally in a soft S.
        path.cubicTo(QPointF((at.x() + hub.x()) / 2, at.y()), QPointF((at.x() + hub.x()) / 2, hub.y()), hub);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    // A second pass, so that the dots lie over all the lines, including those of later nodes.
    for (const QPointF& n : nodes) {
        const QPointF at(r.left() + n.x() * r.width(), r.top() + n.y() * r.height());
        p.setBrush(QColor(0x4f, 0xb3, 0xe8, 60));
        p.drawEllipse(at, 6, 6);
        p.setBrush(kAccent);
        p.drawEllipse(at, 2.5, 2.5);
    }
}

// The cabinet: a rounded case with six card slots, each card with its LEDs.
void paintCabinet(QPainter& p, const QRectF& c)
{
    const qreal radius = c.width() * 0.06;
    QLinearGradient body(c.topLeft(), c.topRight());
    body.setColorAt(0.0, QColor(0xd9, 0xdf, 0xe6));
    body.setColorAt(0.5, QColor(0xf4, 0xf6, 0xf8));
    body.setColorAt(1.0, QColor(0xb8, 0xc2, 0xcc));
    // The outline is never thinner than 1: a splash cabinet 139.2 wide gets about 1.67, but an
    // icon cabinet 51.84 wide would get only 0.62.
    p.setPen(QPen(QColor(0x2a, 0x3b, 0x50), qMax<qreal>(1.0, c.width() * 0.012)));
    p.setBrush(body);
    p.drawRoundedRect(c, radius, radius);

    // Name plate at the top.
    const QRectF plate(c.left() + c.width() * 0.12, c.top() + c.height() * 0.05, c.width() * 0.76, c.height() * 0.08);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x2d, 0x44));
    p.drawRoundedRect(plate, plate.height() / 3, plate.height() / 3);
    p.setBrush(kAccent);
    p.drawRect(QRectF(plate.left() + plate.width() * 0.08, plate.center().y() - plate.height() * 0.12,
                      plate.width() * 0.35, plate.height() * 0.24));

    // Card shelf.
    const QRectF shelf(c.left() + c.width() * 0.1, c.top() + c.height() * 0.18, c.width() * 0.8, c.height() * 0.72);
    p.setBrush(QColor(0x24, 0x33, 0x47));
    p.drawRoundedRect(shelf, radius / 2, radius / 2);
    constexpr int kSlots = 6;
    const qreal gap = shelf.width() * 0.025;
    // Six cards and the seven gaps around them fill the shelf exactly: the gaps take 17.5% of its
    // width and each card 13.75%.
    const qreal cardWidth = (shelf.width() - gap * (kSlots + 1)) / kSlots;
    for (int slot = 0; slot < kSlots; ++slot) {
        const QRectF card(shelf.left() + gap + slot * (cardWidth + gap), shelf.top() + gap * 1.5, cardWidth,
                          shelf.height() - gap * 3);
        QLinearGradient face(card.topLeft(), card.topRight());
        face.setColorAt(0.0, QColor(0x3c, 0x52, 0x6e));
        face.setColorAt(1.0, QColor(0x2e, 0x42, 0x5b));
        p.setBrush(face);
        p.drawRect(card);
        // This is a radius, with a floor that keeps the LEDs visible in the icon, where 18% of a
        // card is only about 1.
        const qreal led = qMax<qreal>(1.5, cardWidth * 0.18);
        for (int i = 0; i < 3; ++i) {
            // The sum runs from 0 to 7, so only 4 gives amber: the third LED of slot 2, the second
            // of slot 3 and the first of slot 4, a diagonal across the cards.
            const bool amber = (slot + i) % 5 == 4;
            p.setBrush(amber ? kLedAmber : kLedGreen);
            p.drawEllipse(QPointF(card.center().x(), card.top() + card.height() * (0.1 + 0.08 * i)), led, led);
        }
        // Ports at the foot of the card.
        p.setBrush(QColor(0x15, 0x20, 0x2e));
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(card.left() + cardWidth * 0.2, card.top() + card.height() * (0.55 + 0.1 * i),
                              cardWidth * 0.6, card.height() * 0.06));
    }
}

} // namespace

ProductPicture::ProductPicture(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind)
{
    // Clicks on the picture go to the widget under it, as if the picture were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProductPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    // No background is filled here, so the parent's shows around the cabinet. A side of 72 gives a
    // cabinet of 51.84 by 64.8 in the middle.
    if (kind_ == Kind::Icon) {
        const qreal side = qMin(r.width(), r.height());
        const QRectF cabinet(r.center().x() - side * 0.36, r.center().y() - side * 0.45, side * 0.72, side * 0.9);
        paintCabinet(p, cabinet);
        return;
    }
    paintBackground(p, r);
    const qreal height = r.height() * 0.58;
    // The cabinet is 0.8 times as wide as it is high and is placed from the right edge. At 480 by
    // 300 it is 139.2 by 174 with its left edge at 297.6, which puts its middle close to that of
    // the glow.
    const QRectF cabinet(r.right() - r.width() * 0.09 - height * 0.8, r.top() + r.height() * 0.16, height * 0.8, height);
    paintNetwork(p, r, cabinet);
    paintCabinet(p, cabinet);
}

} // namespace q40
