#pragma once
#include "print/print_sheet.h"
#include "print/print_text.h"
#include <QString>
#include <vector>

namespace q40 {
class GridModel;
}

namespace q40::print {

class PreviewDocument;

// What a print layout works with: the print grid (the copy of the sheet), the sheet it was
// copied from, the open document, and the working state the layouts share: the line buffer
// and the item counter. A layout reads the grid only.
class PrintContext {
public:
    PrintContext(const GridModel& grid, const PrintSheet& sheet, PreviewDocument& document);

    const GridModel& grid() const { return grid_; }
    const PrintSheet& sheet() const { return sheet_; }

    // ---- the grid, as the layouts read it
    // Cell texts trimmed of spaces: the value of a row in a column; heading c is row 0,
    // second heading c row 1 (the sheets with two heading rows).
    QString cell(int row, int col) const;
    QString rawCell(int row, int col) const;
    QString heading(int col) const { return cell(0, col); }
    QString secondHeading(int col) const { return cell(1, col); }
    // The data rows whose height is not 0, in ascending order: the range selection leaves
    // rows out by their height. Rows is read once, before the walk.
    std::vector<int> visibleRows() const;
    // A column of width 0 is left out where a layout tests widths.
    bool columnShown(int col) const;
    int fixedCols() const;
    int lastCol() const;   // Cols - 1

    // ---- prefixes
    // The station of a per-station row (column 1) as "(  21) ".
    QString stationPrefix(int row) const;
    // The station the group selector names, as "(  21) " (lists of one station's entries).
    QString groupPrefix() const;

    // ---- the working state
    QString line;            // the line being built
    int itemCounter = 1;

    // A layout starts with an empty line and the counter at 1.
    void startLayout();
    // Hands the line over as one paragraph, trailing spaces included.
    void handOver();
    // After an item: when the counter is a multiple of `perLine` the line is handed over and
    // restarts as `restart`; then the counter advances.
    void endItem(int perLine, const QString& restart);
    // The closing line: handed over only when it holds more than spaces; the line then
    // restarts as `restart`.
    void closeLine(const QString& restart = QString());

private:
    const GridModel& grid_;
    const PrintSheet& sheet_;
    PreviewDocument& document_;
};

} // namespace q40::print
