/*
 * Arranges the child windows of an MDI area: cascaded, tiled or minimised. Cascading and tiling
 * first bring minimised sheet windows back to normal size, then treat the area's other windows
 * too, whereas minimising touches the sheet windows alone. TileRects does the arithmetic for
 * tiling without any window, and TileSheets applies its rectangles in creation order.
 */
#include "shell/ui/window_arrange.h"
#include "core/globals.h"
#include <QMdiArea>
#include <QMdiSubWindow>

namespace q40 {

namespace {

constexpr int kMaxPerBand = 3;

bool isSheetName(const QString& name)
{
    return name == QLatin1String("frmChild") || name == QLatin1String("frmSelectPort");
}

void restoreMinimised(const QList<QMdiSubWindow*>& windows)
{
    for (QMdiSubWindow* w : windows) {
        if (w->isMinimized())
            w->showNormal();
    }
}

} // namespace

QList<QRect> TileRects(int count, const QRect& area, TileDirection direction)
{
    QList<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    // Bands across the tiling direction: one band up to three windows, then as many as needed.
    const int bands = (count + kMaxPerBand - 1) / kMaxPerBand;
    // Seven windows need three bands: (7 + 2) / 3. In the horizontal arrangement the bands are
    // columns, and the windows of a band lie one below another.
    const bool horizontal = direction == TileDirection::Horizontal;
    const int across = horizontal ? area.width() : area.height();  // shared among the bands
    const int along = horizontal ? area.height() : area.width();   // shared within a band
    int placed = 0;
    for (int b = 0; b < bands; ++b) {
        const int bandsLeft = bands - b;
        // Seven windows in three bands come out as 3, 2 and 2.
        const int inBand = (count - placed + bandsLeft - 1) / bandsLeft;  // the earlier bands take the odd ones
        // Each edge is computed from the full length, so a band starts where the one before it
        // ends and rounding leaves no gap: 100 pixels in three bands split at 0, 33, 66 and 100.
        const int a0 = across * b / bands;
        const int a1 = across * (b + 1) / bands;
        for (int i = 0; i < inBand; ++i) {
            const int l0 = along * i / inBand;
            const int l1 = along * (i + 1) / inBand;
            if (horizontal)
                rects.append(QRect(area.left() + a0, area.top() + l0, a1 - a0, l1 - l0));
            else
                rects.append(QRect(area.left() + l0, area.top() + a0, l1 - l0, a1 - a0));
        }
        placed += inBand;
    }
    return rects;
}

bool IsSheetWindow(const QMdiSubWindow* window)
{
    if (!window)
        return false;
    return isSheetName(window->objectName()) || (window->widget() && isSheetName(window->widget()->objectName()));
}

QList<QMdiSubWindow*> SheetWindows(const QMdiArea* area)
{
    // The scan stops once the counted number of sheet windows has been met.
    QList<QMdiSubWindow*> sheets;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        if (sheets.size() >= gOpenSheetCount)
            break;
        if (IsSheetWindow(w))
            sheets.append(w);
    }
    return sheets;
}

void CascadeSheets(QMdiArea* area)
{
    restoreMinimised(SheetWindows(area));
    area->cascadeSubWindows();
}

void TileSheets(QMdiArea* area, TileDirection direction)
{
    restoreMinimised(SheetWindows(area));
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden and still minimised windows get no rectangle, so the others share the whole area.
        if (w->isVisible() && !w->isMinimized())
            windows.append(w);
    }
    const QList<QRect> rects = TileRects(int(windows.size()), area->viewport()->rect(), direction);
    for (int i = 0; i < windows.size(); ++i) {
        // Leaves the maximised state first so that the rectangle is applied to a normal window.
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

void MinimiseSheets(QMdiArea* area)
{
    for (QMdiSubWindow* w : SheetWindows(area))
        w->showMinimized();
}

} // namespace q40
