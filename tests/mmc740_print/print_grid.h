#pragma once
#include "platform/grid/grid_model.h"
#include "print/print_sheet.h"
#include <QStringList>
#include <ostream>
#include <vector>

// Readable failures: texts in quotes, one line each.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace q40::test {

// A print grid shaped as a sheet of the 740 group: `fixedRows` heading rows taken from the
// first rows given, every row 300 high and every column 1100 wide.
void ShapeGrid(GridModel& grid, int fixedRows, int fixedCols, const std::vector<QStringList>& rows);

// The lines the group's layout prints for an MMC from the grid.
QStringList PrintedLines(int mmc, const GridModel& grid, const PrintSheet& sheet = {});

// Expected lines are written with "~" for each blank, so that padding can be counted.
QString S(const char* tildes);

} // namespace q40::test
