#pragma once
#include <QList>
#include <QRect>

class QMdiArea;
class QMdiSubWindow;

namespace q40 {

// The two tiled arrangements of the child windows: tiled horizontally, the windows lie one
// above the other, each as wide as the area; tiled vertically, they stand side by side, each
// as high as the area. Past three windows a second row (or column) is started, so that no
// window gets too thin. The rectangles cover the area without overlapping.
enum class TileDirection { Horizontal,
                           Vertical };
QList<QRect> TileRects(int count, const QRect& area, TileDirection direction);

// Window > Cascade, Tile Horizontally, Tile Vertically, Arrange Icons over the sheet windows
// (the children whose window is named frmChild or frmSelectPort).
bool IsSheetWindow(const QMdiSubWindow* window);
QList<QMdiSubWindow*> SheetWindows(const QMdiArea* area);
void CascadeSheets(QMdiArea* area);
void TileSheets(QMdiArea* area, TileDirection direction);
void MinimiseSheets(QMdiArea* area);

} // namespace q40
