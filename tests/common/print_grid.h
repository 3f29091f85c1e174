#pragma once
// A print layout run on a grid made by the test, without a sheet: for the lines of a layout.
#include "common/readable_values.h"
#include "platform/grid/grid_model.h"
#include "print/print_registry.h"
#include "print/print_sheet.h"
#include <QStringList>
#include <vector>

namespace q40::test {

// A print grid shaped as a sheet: `fixedRows` heading rows taken from the first rows given,
// every row 300 high and every column `colWidth` wide.
void ShapeGrid(GridModel& grid, int fixedRows, int fixedCols, const std::vector<QStringList>& rows,
               int colWidth = 1100);

// The lines a group's layout prints for an MMC from the grid.
QStringList LayoutLines(PrintLayout layout, int mmc, const GridModel& grid, const PrintSheet& sheet = {});

// Expected lines are written with "~" for each blank, so that padding can be counted.
QString S(const char* tildes);

} // namespace q40::test
