// Print layouts of MMC 800 to 829 and 8051.
#include "mmc/800/print_800.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "data/field_positions.h"
#include "platform/grid/grid_model.h"
#include "print/print_engine.h"
#include "sheet/card_slots.h"

namespace q40 {

using namespace print;

namespace {

// Turns a sheet's print grid into lines of text, with a layout function for each kind of sheet.
// PrintDataOfMmc_800 starts the layout and picks the function, which walks the visible rows or
// fixed row ranges and joins headings and cells. A finished line goes out through printLine;
// layouts with several items to a line collect them in p.line, where p.endItem breaks the line
// after the given number of items. The line and its item counter belong to the context and are
// shared by all helpers, so collected items must be closed before the next title is printed.
const QString kSeparator = QStringLiteral(": ");

// The range test comes first because callers pass fixed row numbers, such as 76 for MMC 805, that
// a shorter grid may not have; such a row counts as hidden and its height is not asked for.
bool shown(const PrintContext& p, int row)
{
    return row < p.grid().rows() && p.grid().rowHeight(row) != 0;
}

// Only the entry's text is trimmed, not its label: the label "Group" with the text " 2 " gives "(
// Group: 2 )".
QString groupTitle(const PrintContext& p)
{
    return QStringLiteral("( ") + p.sheet().groupLabel + kSeparator + p.sheet().groupText.trimmed() + QStringLiteral(" )");
}

// Overwrites whatever p.line holds, so items still being collected there must be handed over
// first. The line is cleared afterwards because some layouts go on with += and would otherwise
// repeat this text.
void printLine(PrintContext& p, const QString& text)
{
    p.line = text;
    p.handOver();
    p.line.clear();
}

// One line per shown row: for each column its heading and its value, the values of columns 0
// and 1 padded to `firstWidth`, the others to `otherWidth`.
void headedColumns(PrintContext& p, int firstWidth, int otherWidth)
{
    for (const int row : p.visibleRows()) {
        QString line;
        for (int col = 0; col <= p.lastCol(); ++col)
            line += p.heading(col) + kSeparator + PadRight(p.cell(row, col), col <= 1 ? firstWidth : otherWidth);
        printLine(p, line);
    }
}

void printAccess(PrintContext& p)   // 802
{
    printLine(p, groupTitle(p));
    // The two blanks match the indent passed to endItem below, so the first line of items starts
    // in the same column as the later ones.
    p.line = QStringLiteral("  ");
    for (const int row : p.visibleRows()) {
        p.line += QLatin1Char('[') + AlignRight(p.cell(row, 0), 4) + QStringLiteral("] ") + PadRight(p.cell(row, 1), 6);
        p.endItem(6, QStringLiteral("  "));
    }
    p.closeLine();
}

void printPortTenants(PrintContext& p)   // 803
{
    const PrintSheet& sheet = p.sheet();
    // Both selectors share one title, tenant first, with three blanks between them; the texts are
    // trimmed so that padding in the lists does not widen it.
    printLine(p, QStringLiteral("( ") + sheet.tenantLabel + kSeparator + sheet.tenantText.trimmed() + QStringLiteral("   ")
                     + sheet.groupLabel + kSeparator + sheet.groupText.trimmed() + QStringLiteral(" )"));
    for (const int row : p.visibleRows()) {
        QString line;
        for (int col = 0; col <= p.lastCol(); ++col)
            line += p.heading(col) + kSeparator + PadRight(p.cell(row, col), col == 1 ? 18 : 8);
        printLine(p, line);
    }
}

void printPortSummary(PrintContext& p)   // 804: the labels come from the sheet's texts
{
    // The lambda below holds a reference to this recordset, which therefore has to stay open for
    // the whole loop over the rows.
    auto texts = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {804});
    const auto text = [&texts](int id) { return GetItemText(*texts, id); };
    for (const int row : p.visibleRows()) {
        printLine(p, QStringLiteral("( ") + text(0) + QLatin1Char(' ') + text(9) + kSeparator + p.cell(row, 0)
                         + QStringLiteral(" )"));
        // The fixed columns are left out here: column 0 already stands in the title of the row.
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            // A label is made of two texts whose numbers lie 9 apart: column 3 takes texts 3 and
            // 12. The title above follows the same pattern with texts 0 and 9. The last column has
            // the longer label and gets 29 places instead of 12.
            const QString label = PadRight(text(col) + QLatin1Char(' ') + text(col + 9), col == p.lastCol() ? 29 : 12);
            printLine(p, label + kSeparator + p.cell(row, col));
        }
    }
}

// The label of a parameter row: "(" + its group padded to `width` + ") ".
QString parameterLabel(const PrintContext& p, int row, int width)
{
    return QLatin1Char('(') + PadRight(p.cell(row, 0), width) + QStringLiteral(") ");
}

// A block of option rows: their items five to a line, later lines indented by 12.
void parameterBlock(PrintContext& p, int first, int count, int width)
{
    p.line = parameterLabel(p, first, width);
    // The counter is restarted for each block, otherwise items left over from the block before
    // would make the first line break too early.
    p.itemCounter = 1;
    for (int row = first; row < first + count; ++row) {
        // A hidden row is passed over before endItem, so it takes none of the five places. The
        // same test stops a last block that reaches past the end of the grid.
        if (!shown(p, row))
            continue;
        p.line += PadRight(p.cell(row, 1), 4) + kSeparator + p.cell(row, 2) + QStringLiteral("   ");
        p.endItem(5, Spaces(12));
    }
    p.closeLine();
}

// Eight numbers of one group on one line, each under its index.
void numberBlock(PrintContext& p, int first, int width)
{
    // The group name is read from the first row only and stands for all eight numbers.
    QString line = parameterLabel(p, first, width);
    // The index printed is the place in the block, not the text of column 1: for a block starting
    // at row 65, row 67 is printed as number 2. A grid that ends early just gives fewer numbers.
    for (int k = 0; k < 8 && first + k < p.grid().rows(); ++k)
        line += QString::number(k) + kSeparator + p.cell(first + k, 2) + QStringLiteral("   ");
    printLine(p, line);
}

// Rows printed together on one line under the label of the first.
void rowsOnOneLine(PrintContext& p, int first, int last, int width)
{
    // The first row decides for the whole line; the rows after it are printed without a test of
    // their own height.
    if (!shown(p, first))
        return;
    QString line = parameterLabel(p, first, width);
    for (int row = first; row <= last && row < p.grid().rows(); ++row)
        line += p.cell(row, 1) + kSeparator + p.cell(row, 2) + QStringLiteral("   ");
    printLine(p, line);
}

// Walks the grid in steps of `blockRows` and prints each block by its position: option items
// before `firstNumberRow`, numbers in the eight rows from there. Rows further down are left to the
// caller, which knows their layout.
void printParameters(PrintContext& p, int blockRows, int firstNumberRow, int width)
{
    const int rows = p.grid().rows();
    // With one fixed row and blocks of 8 the starts are 1, 9, 17 and so on to 65, so a block
    // begins exactly at the first number row of MMC 805. With blocks of 12 they reach 145, as MMC
    // 8051 needs. A change to either number must keep this fit.
    for (int first = p.grid().fixedRows(); first < rows; first += blockRows) {
        // A block whose first row is hidden is skipped as a whole.
        if (!shown(p, first))
            continue;
        if (first < firstNumberRow)
            parameterBlock(p, first, blockRows, width);
        else if (first < firstNumberRow + 8)
            numberBlock(p, first, width);
    }
}

void printParameters805(PrintContext& p)
{
    printParameters(p, 8, 65, 10);
    // The numbers fill rows 65 to 72, so the single parameters start at 73. printParameters prints
    // nothing from there on, which keeps these rows from appearing twice.
    rowsOnOneLine(p, 73, 75, 10);
    if (shown(p, 76))
        printLine(p, parameterLabel(p, 76, 10) + p.cell(76, 1) + kSeparator + p.cell(76, 2));
    rowsOnOneLine(p, 77, 79, 10);
}

void printParameters8051(PrintContext& p)
{
    printParameters(p, 12, 145, 9);
    rowsOnOneLine(p, 153, 155, 9);
    // From row 156 to the end of the grid each row has a line and a label of its own, wider than
    // in the blocks: 19 places instead of 9.
    for (int row = 156; row < p.grid().rows(); ++row) {
        if (shown(p, row))
            printLine(p, parameterLabel(p, row, 19) + p.cell(row, 1) + kSeparator + p.cell(row, 2));
    }
}

// 806: a line per slot, then the devices of its card's ports, three to a line.
void printCardMap(PrintContext& p)
{
    // A selector without a choice, or with a negative index, counts as cabinet 0.
    const int cabinet = p.sheet().groupIndex > 0 ? p.sheet().groupIndex : 0;
    printLine(p, groupTitle(p));
    for (const int row : p.visibleRows()) {
        QString line = p.heading(0) + kSeparator + PadRight(p.cell(row, 0), 14) + p.heading(1) + kSeparator + p.cell(row, 1);
        // Column 3 is printed only for databases after version 243. Padding the first part to 50
        // lines up that column over the slots.
        if (gDbVersion > 243)
            line = PadRight(line, 50) + p.heading(3) + kSeparator + p.cell(row, 3);
        printLine(p, line);
        // The slot number used by the port table is worked out from the row counted from 0,
        // without the fixed rows. A negative result means there are no ports to look up, and the
        // row keeps its slot line only.
        const int portTableSlot = PortTableSlotOf(row - p.grid().fixedRows());
        if (p.cell(row, 1).isEmpty() || portTableSlot < 0)
            continue;
        auto ports = ConfigDatabase().openRecordset(
            QStringLiteral("SELECT * FROM 8061 WHERE cabinet = ? and slot = ? ORDER BY port"), {cabinet, portTableSlot});
        // Each card starts its own count of three, since its ports begin on a new line below the
        // slot.
        p.itemCounter = 1;
        p.line = QStringLiteral(" ");
        for (; !ports->eof(); ports->moveNext()) {
            const QVariant device = ports->field(F8061::device_id);
            // Ports without a device are passed over before endItem, so they leave no gap in the
            // line. The printed port numbers may therefore jump, for example from 2 to 5.
            if (device.isNull() || device.toInt() == kNoDevice)
                continue;
            // Numbered from 1 within the card, as the sheet's port list shows them.
            const QVariant position = ports->field(F8061::port);
            // Ports are stored from 0, so a stored 0 is printed as 1; a port that is null leaves
            // the brackets blank.
            const QString number = position.isNull() ? QString() : QString::number(position.toInt() + 1);
            p.line += QLatin1Char('(') + PadRight(number, 2) + QStringLiteral(") ")
                      + PadRight(DeviceNameOf(device.toInt(), DeviceRow::FirstRowOfCode), 18);
            p.endItem(3, QStringLiteral(" "));
        }
        p.closeLine();
    }
}

// 807: per type a title, then its settings three to a line.
void printTypeTable(PrintContext& p)
{
    const GridModel& grid = p.grid();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        if (!p.columnShown(col))
            continue;
        // The second page has a single type and no title row in its grid, so its title comes from
        // the selector. On the first page row 1 of the column holds it.
        const QString title = p.sheet().groupIndex == 1 ? p.sheet().groupText.trimmed() : p.cell(1, col);
        printLine(p, QStringLiteral("( ") + p.sheet().groupLabel.trimmed() + kSeparator + title + QStringLiteral(" )"));
        p.line = QStringLiteral("  ");
        p.itemCounter = 1;
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            p.line += PadRight(p.cell(row, 0), 15) + kSeparator + PadRight(p.cell(row, col), 10);
            p.endItem(3, QStringLiteral("  "));
        }
        p.closeLine();
    }
}

void printPairs(PrintContext& p)   // 816
{
    printLine(p, p.sheet().groupLabel + kSeparator + p.sheet().groupText);
    for (const int row : p.visibleRows()) {
        QString line;
        for (int col = 0; col <= p.lastCol(); ++col)
            line += p.heading(col) + kSeparator + p.cell(row, col) + QStringLiteral("     ");
        printLine(p, line);
    }
}

void printAddressList(PrintContext& p)   // 820: two items a line
{
    for (const int row : p.visibleRows()) {
        // The bracketed label takes 1 + 6 + 2 = 9 places, the same as the indent of the later
        // lines, so the items stand under each other.
        p.line = QLatin1Char('(') + PadRight(p.cell(row, 0), 6) + QStringLiteral(") ");
        p.itemCounter = 1;
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            p.line += PadRight(p.heading(col), 11) + kSeparator + PadRight(p.cell(row, col), 23);
            p.endItem(2, Spaces(9));
        }
        p.closeLine();
    }
}

void printPortTypes(PrintContext& p)   // 822: six ports a line over the whole sheet
{
    // Set once before the loop, not per row, because the items run on across rows: 8 ports give a
    // line of six and a rest of two.
    p.itemCounter = 1;
    p.line.clear();
    for (const int row : p.visibleRows()) {
        p.line += QLatin1Char('(') + PadRight(p.cell(row, 2), 4) + QStringLiteral(") ") + PadRight(p.cell(row, 3), 8);
        p.endItem(6, QString());
    }
    // The rest is handed over here only if it holds text, so a port count divisible by six adds no
    // blank line at the end.
    if (HoldsMoreThanSpaces(p.line)) {
        p.line += QStringLiteral("\r\n");
        p.handOver();
    }
    p.line.clear();
}

void printNumberList(PrintContext& p)   // 824: three items a line
{
    for (const int row : p.visibleRows()) {
        p.line = QLatin1Char('(') + AlignRight(p.cell(row, 0), 3) + QStringLiteral(") ");
        for (int col = 1; col <= p.lastCol(); ++col) {
            p.line += PadRight(p.heading(col), 12) + kSeparator + PadRight(p.cell(row, col), 11);
            // The break follows the column number and needs no item counter, because the items
            // start at column 1: lines end after columns 3, 6 and so on. The six blanks equal the
            // width of the label, 1 + 3 + 2.
            if (col % 3 == 0) {
                p.handOver();
                p.line = Spaces(6);
            }
        }
        p.closeLine();
    }
}

void printStationSettings(PrintContext& p)   // 825
{
    const int fixedRows = p.grid().fixedRows();
    for (const int row : p.visibleRows()) {
        // The first five data rows and the rows after 23 have their label in column 0 alone; the
        // rows between add a second part from column 1. Both forms put the separator at the same
        // place, since 23 + 1 + 8 = 32.
        if (row < fixedRows + 5 || row > 23)
            printLine(p, PadRight(p.cell(row, 0), 32) + kSeparator + p.cell(row, 2));
        else
            printLine(p, PadRight(p.cell(row, 0), 23) + QLatin1Char(' ') + PadRight(p.cell(row, 1), 8) + kSeparator
                             + p.cell(row, 2));
    }
}

void printCardChoice(PrintContext& p)   // 828
{
    for (const int row : p.visibleRows()) {
        printLine(p, QLatin1Char('(') + PadRight(p.heading(0) + p.cell(row, 0) + QLatin1Char(' ') + p.cell(row, 1), 22)
                         + QStringLiteral(") ") + PadRight(p.heading(2) + p.cell(row, 2), 10) + kSeparator
                         + p.cell(row, 3));
    }
}

// A title naming the selector's entry, then a label and a value a line.
void titledPairs(PrintContext& p, int labelCol, int labelWidth, int valueCol)
{
    printLine(p, groupTitle(p));
    for (const int row : p.visibleRows())
        printLine(p, PadRight(p.cell(row, labelCol), labelWidth) + kSeparator + p.cell(row, valueCol));
}

} // namespace

// Entry point for the whole group, the network sheets 820 to 829 included. The layout is started
// before the number is looked at, so this also happens for numbers that print nothing.
void PrintDataOfMmc_800(PrintContext& p, int mmc)
{
    p.startLayout();
    switch (mmc) {
    case 802: return printAccess(p);
    case 803: return printPortTenants(p);
    case 804: return printPortSummary(p);
    case 805: return printParameters805(p);
    case 806: return printCardMap(p);
    case 807: return printTypeTable(p);
    case 808:
    case 821: return headedColumns(p, 6, 12);
    case 809:
    // These sheets hold one value, so only the cell in row 1 is printed, without a loop over the
    // rows.
    case 812: return printLine(p, p.heading(0) + kSeparator + p.cell(1, 0));
    case 810: return headedColumns(p, 6, 15);
    case 816: return printPairs(p);
    case 8051: return printParameters8051(p);
    case 820: return printAddressList(p);
    case 822: return printPortTypes(p);
    case 823: return titledPairs(p, 1, 45, 3);
    case 824: return printNumberList(p);
    case 825: return printStationSettings(p);
    case 826: return headedColumns(p, 6, 6);
    case 828: return printCardChoice(p);
    case 829: return titledPairs(p, 0, 23, 1);
    default:
        // 801 and 811 (a password and an action), 827 and the numbers without a sheet print nothing.
        return;
    }
}

} // namespace q40
