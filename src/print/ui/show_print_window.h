#pragma once
#include <QString>

namespace q40 {

class SheetSurface;

// The sheet window's Print command: shows the print window (modeless) for that sheet, whose
// title heads every page. While a print window is open it is only brought to the front.
void ShowPrintWindow(SheetSurface& sheet, const QString& caption);

} // namespace q40
