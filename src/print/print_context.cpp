/*
 * Reads the print grid for the layouts and turns the items they build into paragraphs of the
 * document. A layout appends an item to `line` and then calls endItem, which passes a full line
 * on; closeLine deals with the rest at the end. Grid, sheet and document are held by reference, so
 * they must outlive the context.
 */
#include "print/print_context.h"
#include "platform/grid/grid_model.h"
#include "platform/vb/runtime.h"
#include "print/preview_document.h"

namespace q40::print {

PrintContext::PrintContext(const GridModel& grid, const PrintSheet& sheet, PreviewDocument& document)
    : grid_(grid), sheet_(sheet), document_(document)
{
}

QString PrintContext::cell(int row, int col) const
{
    return vb::Trim(grid_.textMatrix(row, col));
}

QString PrintContext::rawCell(int row, int col) const
{
    return grid_.textMatrix(row, col);
}

std::vector<int> PrintContext::visibleRows() const
{
    std::vector<int> rows;
    const int count = grid_.rows();
    for (int r = grid_.fixedRows(); r < count; ++r) {
        if (grid_.rowHeight(r) != 0)
            rows.push_back(r);
    }
    return rows;
}

bool PrintContext::columnShown(int col) const
{
    return grid_.colWidth(col) != 0;
}

int PrintContext::fixedCols() const
{
    return grid_.fixedCols();
}

int PrintContext::lastCol() const
{
    return grid_.cols() - 1;
}

QString PrintContext::stationPrefix(int row) const
{
    return NumberPrefix(cell(row, 1));
}

QString PrintContext::groupPrefix() const
{
    return NumberPrefix(vb::Trim(sheet_.groupText));
}

void PrintContext::startLayout()
{
    line.clear();
    itemCounter = 1;
}

void PrintContext::handOver()
{
    document_.addParagraph(line);
}

void PrintContext::endItem(int perLine, const QString& restart)
{
    // A `perLine` of 0 sets no limit, and testing it first keeps the remainder from dividing by
    // zero. The counter is not reset here: at 3 to a line, the line goes out after items 3, 6 and
    // 9.
    if (perLine > 0 && itemCounter % perLine == 0) {
        handOver();
        line = restart;
    }
    ++itemCounter;
}

void PrintContext::closeLine(const QString& restart)
{
    if (HoldsMoreThanSpaces(line))
        handOver();
    line = restart;
}

} // namespace q40::print
