#pragma once
#include <climits>

namespace q40 {

class GridView;

// Widens every shown column of the view's grid to the widest text its rows [firstRow, endRow)
// hold, measured in the view's font with the room the grid leaves either side of a text, but to
// no more than `widestPixels`. A column already wide enough keeps its width; merged blocks are
// left to their own layout.
void WidenColumnsToTheirTexts(GridView& view, int firstRow, int endRow, int widestPixels = INT_MAX);

} // namespace q40
