/*
 * Writes the current content of the sheet's grids to a text file. vPrintSheet picks the grid, puts
 * the selector line above it where one applies, and sends the lines of GridTextLines to file_.
 * vOpenFile has to succeed before anything is printed, and vCloseFile ends the run; its result
 * matters, because the printing methods do not report write failures themselves.
 */
#include "sheet/file_sheet.h"
#include "core/file_info_header.h"
#include "core/open_database.h"
#include <algorithm>

namespace q40 {

namespace {
constexpr int kColumnGap = 2;
} // namespace

QString SelectorLine(SheetSurface& sheet)
{
    QStringList parts;
    const auto add = [&parts](const LabelModel& label, const ComboModel& combo) {
        if (combo.visible())
            parts << label.caption().trimmed() + QStringLiteral(" : ") + combo.text().trimmed();
    };
    add(sheet.lblTenant(), sheet.cboTenant());
    add(sheet.lblGroup(), sheet.cboGroup());
    return parts.join(QStringLiteral("   "));
}

QStringList GridTextLines(const GridModel& grid)
{
    std::vector<int> rows;
    std::vector<int> cols;
    for (int r = 0; r < grid.rows(); ++r)
        if (grid.rowShown(r))
            rows.push_back(r);
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.colShown(c))
            cols.push_back(c);
    // Widths must be known before the first line is built, hence a separate pass over the shown
    // rows. Hidden rows do not widen a column.
    std::vector<int> widths(cols.size(), 0);
    for (int r : rows)
        for (size_t i = 0; i < cols.size(); ++i)
            widths[i] = std::max(widths[i], int(grid.textMatrix(r, cols[i]).trimmed().size()));
    QStringList lines;
    if (cols.empty())
        return lines;
    for (int r : rows) {
        QString line;
        // A column whose widest text has 5 characters takes 7, so "ab" is followed by 5 blanks.
        for (size_t i = 0; i < cols.size(); ++i)
            line += grid.textMatrix(r, cols[i]).trimmed().leftJustified(widths[i] + kColumnGap, QLatin1Char(' '));
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        // A shown row without text still yields an empty line, which keeps the row count intact.
        lines << line;
    }
    return lines;
}

bool FileSheet::vOpenFile(const QString& path)
{
    return file_.create(path);
}

void FileSheet::vPrintHeader()
{
    WriteFileInfoHeader(file_, ConfigDatabase());
}

void FileSheet::vPrintSheet(int mode)
{
    // The explicit return type makes the lambda return a reference; without it the grid would be
    // copied. FilledSheet falls back to grdForm unless grdToll alone is visible.
    const GridModel& grid = [&]() -> const GridModel& {
        if (mode == PortList)
            return grdToll();
        if (mode == FilledSheet && !grdForm().visible() && grdToll().visible())
            return grdToll();
        return grdForm();
    }();
    // A port list goes out without selectors; the other modes print them when at least one is
    // visible.
    if (mode != PortList) {
        const QString selectors = SelectorLine(*this);
        if (!selectors.isEmpty())
            file_.writeLine(QStringLiteral("   ") + selectors);
    }
    for (const QString& line : GridTextLines(grid))
        file_.writeLine(line);
}

void FileSheet::vWriteText(const QString& text)
{
    file_.writeLine(text);
}

bool FileSheet::vCloseFile()
{
    return file_.close();
}

} // namespace q40
