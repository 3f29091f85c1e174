/*
 * Centres a window on the whole screen area from its current size, so the size must be final
 * before the call; without a screen it stays put.
 */
#include "core/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace q40 {

void CentreOnScreen(QWidget& window)
{
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window.size();
    // The area's own left and top are added because a second screen need not begin at 0.
    window.move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

} // namespace q40
