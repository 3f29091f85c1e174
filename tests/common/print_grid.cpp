/*
 * Builds a grid from plain texts and runs a print layout on it into a preview document, whose
 * paragraphs are the printed lines.
 */
#include "common/print_grid.h"
#include "print/preview_document.h"
#include "print/print_context.h"

namespace q40::test {

void ShapeGrid(GridModel& grid, int fixedRows, int fixedCols, const std::vector<QStringList>& rows, int colWidth)
{
    // The longest row sets the column count: rows of 3 and 5 texts give 5 columns, and the shorter
    // row's last two cells get no text.
    int cols = 0;
    for (const QStringList& row : rows)
        cols = std::max(cols, int(row.size()));
    grid.setRows(0);
    grid.setCols(cols);
    grid.setFixedRows(fixedRows);
    grid.setFixedCols(fixedCols);
    grid.setRows(int(rows.size()));
    for (int c = 0; c < cols; ++c)
        grid.setColWidth(c, colWidth);
    for (int r = 0; r < int(rows.size()); ++r) {
        grid.setRowHeight(r, 300);
        for (int c = 0; c < rows[r].size(); ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
    }
}

QStringList LayoutLines(PrintLayout layout, int mmc, const GridModel& grid, const PrintSheet& sheet)
{
    print::PreviewDocument document;
    document.startDoc();
    print::PrintContext context(grid, sheet, document);
    layout(context, mmc);
    document.endDoc();
    return document.paragraphs();
}

// For example "a~~b" becomes "a", two blanks and "b"; a real tilde cannot be expressed.
QString S(const char* tildes)
{
    return QString::fromUtf8(tildes).replace(QLatin1Char('~'), QLatin1Char(' '));
}

} // namespace q40::test
