// Print layouts of MMC 200 to 299.
#include "mmc/200/print_200.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "print/print_engine.h"
#include "platform/grid/grid_model.h"

namespace q40 {

using namespace print;

namespace {

const QString kColon = QStringLiteral(": ");

// The station list most per-port sheets print: "(stn) value", n items a line.
void printStationValues(PrintContext& p, int valueWidth, int itemsPerLine)
{
    PrintPackedList(p, {LineStart::Empty, ItemPrefix::Station, 2, valueWidth, kUnpadded, itemsPerLine, QString()});
}

// Label items of the visible rows, three a line: title of `labelCol`, ": ", value of `valueCol`.
void printLabelledRows(PrintContext& p, int labelCol, int valueCol, const ItemWidths& widths)
{
    for (const int row : p.visibleRows()) {
        p.line += LabelItem(p.cell(row, labelCol), p.cell(row, valueCol), widths);
        p.endItem(3, QString());
    }
    p.closeLine();
}

// MMC 203, 206: the one cell under its title.
void printSingleCell(PrintContext& p)
{
    p.line = p.heading(0) + kColon + p.cell(1, 0);
    p.handOver();
}

// MMC 209: the busy station and the busy option of each row on one line.
void printMmc209(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row) + p.heading(2) + kColon + p.cell(row, 2) + Spaces(5) + p.heading(3) + kColon
                 + p.cell(row, 3);
        p.handOver();
    }
}

// MMC 211 and 212: the destinations of a row, each under its number (the second title row).
void printDestinations(PrintContext& p, int firstCol, int valueWidth, bool withText)
{
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row);
        if (withText)
            p.line += PadRight(p.cell(row, 2), 20);
        for (int c = firstCol; c <= p.lastCol(); ++c)
            p.line += p.grid().textMatrix(1, c) + kColon + PadRight(p.cell(row, c), valueWidth);
        p.handOver();
    }
}

// MMC 214: every visible entry on one line, which is printed even when it is empty.
void printMmc214(PrintContext& p)
{
    for (const int row : p.visibleRows())
        p.line += p.rawCell(row, 0) + kColon + PadRight(p.cell(row, 1), 8);
    p.handOver();
}

// MMC 219: four lines of the one data row, labelled by the mode's title and by the texts 1 to
// 3 of the value list (the settings that the modes 1 to 3 take).
QString clockText(const QString& hours, const QString& minutes)
{
    if (hours.isEmpty() || minutes.isEmpty())
        return QStringLiteral("(  :  )");
    return QStringLiteral("(") + hours + QStringLiteral(":") + minutes + QStringLiteral(")");
}

void printMmc219(PrintContext& p)
{
    auto values = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {219});
    const auto label = [](const QString& text) { return PadRight(text, 17) + kColon; };
    const int row = p.grid().fixedRows();
    const auto cell = [&p, row](int col) { return p.cell(row, col); };

    p.line = label(p.heading(0)) + cell(0);
    p.handOver();
    p.line = label(GetItemText(*values, 1)) + clockText(cell(1), cell(2));
    p.handOver();
    p.line = label(GetItemText(*values, 2)) + cell(3);
    p.handOver();
    p.line = label(GetItemText(*values, 3));
    for (int range = 1; range <= 3; ++range) {
        const int col = 4 * range;
        // The start time is read as a number, the end time as it stands.
        const auto startPart = [&](int c) {
            return cell(c).isEmpty() ? QString() : TwoDigit(QString::number(qint64(vb::Val(cell(c)))));
        };
        const QString start = clockText(startPart(col), startPart(col + 1));
        const QString end = clockText(cell(col + 2).isEmpty() ? QString() : TwoDigit(cell(col + 2)),
                                      cell(col + 3).isEmpty() ? QString() : TwoDigit(cell(col + 3)));
        p.line += QStringLiteral("[%1]").arg(range) + PadRight(start, 7) + QStringLiteral(" - ") + PadRight(end, 7)
                  + Spaces(3);
    }
    p.handOver();
    values->close();
}

// MMC 224: every row of the form, whatever its height.
void printMmc224(PrintContext& p)
{
    const GridModel& grid = p.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        p.line = PadRight(p.cell(row, 0), 14) + kColon + p.cell(row, 1);
        p.handOver();
    }
}

} // namespace

void PrintDataOfMmc_200(PrintContext& p, int mmc)
{
    p.startLayout();
    switch (mmc) {
    case 202:
        return printLabelledRows(p, 0, 1, {13, kUnpadded, 24});
    case 203:
    case 206:
        return printSingleCell(p);
    case 204:
    case 208:
    case 225:
        return printStationValues(p, 14, 4);
    case 205:
    case 217:
    case 222:
        return printStationValues(p, 8, 6);
    case 207:
    case 223:
        return printStationValues(p, 10, 5);
    case 218:
        return printStationValues(p, 18, 3);
    case 209:
        return printMmc209(p);
    case 210:
        return printLabelledRows(p, 1, 3, {16, 10, kUnpadded});
    case 211:
        return printDestinations(p, p.fixedCols(), 8, false);
    case 212:
        return printDestinations(p, 3, 7, true);
    case 214:
        return printMmc214(p);
    case 219:
        return printMmc219(p);
    case 221:
        return printStationValues(p, 21, 3);
    case 224:
        return printMmc224(p);
    default:
        // 201 (its cell shows only "****"), 213, 215, 216 and 220 print nothing.
        return;
    }
}

} // namespace q40
