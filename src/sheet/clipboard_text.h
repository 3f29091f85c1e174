#pragma once
#include "platform/grid/grid_model.h"
#include <QString>
#include <QStringList>

// The clipboard text of the sheet commands: one line per shown row of a range, each ended by
// CR LF (the last too), the shown cells of a line separated by TAB, texts as they stand.
namespace q40 {

QString RangeToClipboardText(const GridModel& grid, const CellRange& range);
// The lines of a clipboard text, split at every CR LF (so a text that ends with CR LF has an
// empty last line); no line at all for the empty text.
QStringList ClipboardLines(const QString& text);
// The cells of a line, split at every TAB.
QStringList ClipboardCells(const QString& line);

} // namespace q40
