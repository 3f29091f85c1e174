// Print layouts of MMC 720 to 739. MMC 720, 721, 731, 738 and 739 print nothing.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "mmc/720/group_720.h"
#include "platform/grid/grid_model.h"
#include "print/print_context.h"

namespace q40 {

using namespace print;

namespace {

constexpr int kTextDestinationLabel = 9227;

void printGroupHeading(PrintContext& p)
{
    p.line = GroupHeading(p.sheet().groupLabel, p.sheet().groupText);
    p.handOver();
    p.line.clear();
}

// The device code that chooses the number plan's item widths: the first applicable class row
// (cabinet 200 and up) of the group; 1 when there is none.
int numberPlanPrintDevice(const QString& groupKey)
{
    auto rs = ReferenceDatabase().openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and cabinet >= 200"), {int(gSystemIndex)});
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->field(QStringLiteral("grp_name")).toString().compare(groupKey, Qt::CaseInsensitive) == 0 && IsRowApplicable(*rs))
            return rs->field(QStringLiteral("Device")).toInt();
    }
    return 1;
}

// MMC 724: one line per shown port of the group; every column of width above 0 an item.
void printMmc724(PrintContext& p)
{
    printGroupHeading(p);
    const int device = numberPlanPrintDevice(p.sheet().groupKey.trimmed());
    const GridModel& grid = p.grid();
    for (const int row : p.visibleRows()) {
        if (grid.rowHidden(row))
            continue;
        p.line = QLatin1Char('(') + AlignRight(p.cell(row, 0), 4) + QStringLiteral(") ");
        for (int col = 1; col <= p.lastCol(); ++col) {
            if (!p.columnShown(col))
                continue;
            const QString value = p.cell(row, col);
            const QString labelled = p.heading(col) + QLatin1Char(':');
            const bool slotOrPosition = col == 2 || col == 3;
            if (device >= 200)
                p.line += labelled + PadRight(value, col == 4 ? 14 : slotOrPosition ? 3
                                                                                    : 6);
            else if (device == 104)
                p.line += col == 4 ? QStringLiteral("Feature: ") + PadRight(value, 13) : labelled + PadRight(value, 7);
            else
                p.line += labelled + PadRight(value, col == 4 ? 15 : slotOrPosition ? 3
                                                                                    : 7);
        }
        p.handOver();
    }
    p.line.clear();
}

// MMC 722 and 723: the station or key set, then four keys a line.
void printKeys(PrintContext& p)
{
    printGroupHeading(p);
    const QString indent = QStringLiteral("  ");
    p.line = indent;
    for (const int row : p.visibleRows()) {
        p.line += EntryInBrackets(p.cell(row, 0)) + PadRight(p.cell(row, 1) + QLatin1Char(' ') + p.cell(row, 2), 16);
        p.endItem(4, indent);
    }
    p.closeLine();
}

// MMC 725: the tenant's name on a line of its own, then three settings a line.
void printMmc725(PrintContext& p)
{
    constexpr int kNameRow = 12;
    if (kNameRow < p.grid().rows()) {
        p.line = PadRight(p.cell(kNameRow, 0), 19) + QStringLiteral(": ") + p.cell(kNameRow, 1);
        p.handOver();
        p.line.clear();
    }
    for (const int row : p.visibleRows()) {
        if (row == kNameRow)
            continue;
        p.line += PadRight(p.cell(row, 0), 19) + QStringLiteral(": ") + PadRight(p.cell(row, 1), 9);
        p.endItem(3, QString());
    }
    p.closeLine();
}

void printMmc726(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line += PadRight(p.cell(row, 1), 17) + QStringLiteral(": ") + PadRight(p.cell(row, 2), 10);
        p.endItem(3, QString());
    }
    p.closeLine();
}

// MMC 727: a line per card: name, place, date and version.
void printMmc727(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        const QString date = p.cell(row, 3) + QLatin1Char('-') + p.cell(row, 4) + QLatin1Char('-') + p.cell(row, 5);
        p.line = QStringLiteral("( ") + PadRight(p.cell(row, 2), 20) + QStringLiteral(") ") + p.heading(0) + QStringLiteral(": ") + p.cell(row, 0) + QLatin1Char(' ') + p.heading(1) + QStringLiteral(": ") + p.cell(row, 1) + QStringLiteral("   ") + p.heading(3) + QStringLiteral(": ") + PadRight(date, 13) + p.heading(6) + QStringLiteral(": ") + p.cell(row, 6);
        p.handOver();
    }
    p.line.clear();
}

// MMC 728: a line per entry that holds anything.
void printMmc728(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        if (p.cell(row, 1).isEmpty() && p.cell(row, 2).isEmpty())
            continue;
        p.line = QLatin1Char('(') + AlignRight(p.cell(row, 0), 4) + QStringLiteral(") ");
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col)
            p.line += p.heading(col) + QStringLiteral(": ") + PadRight(p.cell(row, col), 25);
        p.handOver();
    }
    p.line.clear();
}

// MMC 729: a heading line per rate, then two columns a line under their group title.
void printMmc729(PrintContext& p)
{
    const int fixedCols = p.fixedCols();
    for (const int row : p.visibleRows()) {
        p.line = QStringLiteral("( ") + p.heading(0) + QStringLiteral(": ") + p.cell(row, 0) + QStringLiteral(" ) ");
        p.handOver();
        for (int col = fixedCols; col <= p.lastCol(); col += 2) {
            p.line = PadRight(QStringLiteral("  ") + p.heading(col), 17) + QStringLiteral(": ");
            if (col == p.lastCol()) {
                p.line += p.cell(row, col);
            } else {
                p.line += p.secondHeading(col) + QStringLiteral(": ") + PadRight(p.cell(row, col), 10) + p.secondHeading(col + 1) + QStringLiteral(": ") + p.cell(row, col + 1);
            }
            p.handOver();
        }
    }
    p.line.clear();
}

// MMC 730: two entries a line, entries without a text left out.
void printMmc730(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        if (p.cell(row, 1).isEmpty())
            continue;
        p.line += QLatin1Char('(') + AlignRight(p.cell(row, 0), 4) + QStringLiteral(") ") + p.heading(1) + QStringLiteral(": ") + PadRight(p.cell(row, 1), 13) + p.heading(2) + QStringLiteral(": ") + PadRight(p.cell(row, 2), 7);
        p.endItem(2, QString());
    }
    p.closeLine();
}

// MMC 732: the table, then two entries a line.
void printMmc732(PrintContext& p)
{
    printGroupHeading(p);
    for (const int row : p.visibleRows()) {
        if (p.cell(row, 1).isEmpty())
            continue;
        p.line += QLatin1Char('(') + AlignRight(p.cell(row, 0), 4) + QStringLiteral(") ") + p.heading(1) + QStringLiteral(": ") + PadRight(p.cell(row, 1), 9) + p.heading(3) + QStringLiteral(": ") + PadRight(p.cell(row, 3), 7);
        p.endItem(2, QString());
    }
    p.closeLine();
}

// MMC 733: per plan its first setting, the six settings after it, then three columns a line
// under their two-part labels.
void printMmc733(PrintContext& p)
{
    auto texts = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = 733"));
    const auto t = [&texts](int id) { return GetItemText(*texts, id); };
    for (const int row : p.visibleRows()) {
        p.line = QLatin1Char('(') + p.heading(0) + QStringLiteral(": ") + PadRight(p.cell(row, 0), 5) + t(1) + QLatin1Char(' ') + t(27) + QStringLiteral(": ") + p.cell(row, 1) + QLatin1Char(')');
        p.handOver();
        p.line = PadRight(QLatin1Char(' ') + LoadTitleString(kTextDestinationLabel), 18) + QStringLiteral(": ");
        for (int i = 1; i <= 6 && i + 1 <= p.lastCol(); ++i)
            p.line += QString::number(i) + QLatin1Char('(') + AlignRight(p.cell(row, i + 1), 2) + QLatin1Char(')') + QStringLiteral("     ");
        p.handOver();
        p.line = QStringLiteral(" ");
        p.itemCounter = 1;
        for (int col = 8; col <= p.lastCol(); ++col) {
            if (!p.columnShown(col))
                continue;
            p.line += PadRight(t(col) + QLatin1Char(' ') + t(col + 26), 17) + QStringLiteral(": ") + PadRight(p.cell(row, col), 10);
            p.endItem(3, QStringLiteral(" "));
        }
        p.closeLine();
    }
    p.line.clear();
}

// MMC 734: two tables a line, each with its values under their titles.
void printMmc734(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line += QLatin1Char('(') + AlignRight(p.cell(row, 0), 3) + QStringLiteral(") ");
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col)
            p.line += p.secondHeading(col) + QStringLiteral(": ") + PadRight(p.cell(row, col), 4);
        if (p.itemCounter % 2 == 1)
            p.line += QStringLiteral("  ");
        p.endItem(2, QString());
    }
    p.closeLine();
}

// MMC 735: eight groups a line, each its number and value.
void printMmc735(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line += QLatin1Char('(') + AlignRight(p.cell(row, 1), 4) + QLatin1Char(')') + PadRight(p.cell(row, 2), 4);
        p.endItem(8, QString());
    }
    p.closeLine();
}

// MMC 736 and 737: a line per row, every column its title and text.
void printSheetRows(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line.clear();
        for (int col = 0; col <= p.lastCol(); ++col)
            p.line += p.heading(col) + QStringLiteral(": ") + PadRight(p.cell(row, col), 8);
        p.handOver();
    }
    p.line.clear();
}

} // namespace

void PrintDataOfMmc_720(PrintContext& p, int mmc)
{
    p.startLayout();
    switch (mmc) {
    case 722:
    case 723: printKeys(p); break;
    case 724: printMmc724(p); break;
    case 725: printMmc725(p); break;
    case 726: printMmc726(p); break;
    case 727: printMmc727(p); break;
    case 728: printMmc728(p); break;
    case 729: printMmc729(p); break;
    case 730: printMmc730(p); break;
    case 732: printMmc732(p); break;
    case 733: printMmc733(p); break;
    case 734: printMmc734(p); break;
    case 735: printMmc735(p); break;
    case 736:
    case 737: printSheetRows(p); break;
    default: break;
    }
}

} // namespace q40
