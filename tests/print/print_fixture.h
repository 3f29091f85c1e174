#pragma once
#include "platform/grid/grid_model.h"
#include "print/print_sheet.h"
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace q40::test {

// A print grid shaped as the sheets are: heading rows on top (row 0 the headings, row 1 a
// second heading row where the sheet has one), then one row per port or entry. Every row
// has the height 300 and every column the width 1100 unless a test changes them.
struct SheetShape {
    int fixedCols = 2;
    QStringList headings;               // row 0
    QStringList secondHeadings;         // row 1, when the sheet has two heading rows
    std::vector<QStringList> rows;      // the data rows, column 0 first
};
void FillGrid(GridModel& grid, const SheetShape& shape);

// The paragraphs a layout appends for an MMC, through the print window's dispatch.
QStringList PrintLines(int mmc, const GridModel& grid, const PrintSheet& sheet = {});

// A per-station row: port, station number, then the values.
QStringList StationRow(int port, const QString& station, const QStringList& values);

// The program's reference database copied into a temporary folder and opened as
// gDbSheetInfo, so that a test may add value-list rows; the previous one is put back after.
class ReferenceDbFixture {
public:
    ReferenceDbFixture();
    ~ReferenceDbFixture();
    void addItemSelect(int mmc, int textId, const QString& english);

private:
    QTemporaryDir dir_;
};

} // namespace q40::test
