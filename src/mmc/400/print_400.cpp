#include "mmc/400/print_400.h"
#include "mmc/300/group_300.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/grid/grid_model.h"
#include "print/print_context.h"
#include "print/print_engine.h"

namespace q40 {

using namespace print;

namespace {

// The MMC's titles (mmc_text), which some layouts print as labels and headings.
class LabelRows {
public:
    explicit LabelRows(int mmc)
    {
        if (!gDbSheetInfo)
            throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("the reference database is not open"));
        rows_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
    }
    QString text(int id) const { return GetItemText(*rows_, id); }

private:
    std::unique_ptr<db::Recordset> rows_;
};

const QString kNoRestart;
const QString kTwoSpaces = Spaces(2);
const QString kTwelveSpaces = Spaces(12);

std::vector<int> valueColumns(const PrintContext& print, WidthTest widths)
{
    std::vector<int> cols;
    for (int c = print.fixedCols(); c <= print.lastCol(); ++c) {
        if (widths == WidthTest::NotTested || print.columnShown(c))
            cols.push_back(c);
    }
    return cols;
}

// "label: value" with the label as the grid holds it (untrimmed) and the value padded.
QString rawLabelItem(const PrintContext& print, int labelRow, int row, int col, int valueWidth)
{
    return print.rawCell(labelRow, col) + QStringLiteral(": ") + PadRight(print.cell(row, col), valueWidth);
}

// "(  12-1234) ": the two stations of a pair, right-aligned.
QString pairPrefix(const PrintContext& print, int row)
{
    return QLatin1Char('(') + AlignRight(print.cell(row, 1), 4) + QLatin1Char('-') + AlignRight(print.cell(row, 2), 4) + QStringLiteral(") ");
}

// One line per port: the station prefix and an item per column, the label from `labelRow`.
void onePortALine(PrintContext& print, const std::vector<int>& cols, int labelRow, int valueWidth)
{
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        for (const int c : cols)
            print.line += rawLabelItem(print, labelRow, row, c, valueWidth);
        print.handOver();
        print.line.clear();
    }
}

// A single value per port, `perLine` ports to a line over the whole print.
void singleValues(PrintContext& print, int valueWidth, int perLine)
{
    PrintPackedList(print, PackedList{.valueCol = 2, .valueWidth = valueWidth, .itemsPerLine = perLine});
}

// MMC 400: three labelled values a line, the later lines of a port indented.
void print400(PrintContext& print)
{
    PrintRowLayout(print, RowLayout{Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {18, kUnpadded, 28}, 3, RowEnd::WhenNotBlank});
}

// MMC 403: the options numbered from 1, whatever the headings say.
void print403(PrintContext& print)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::SkipWidthZero);
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        for (const int c : cols)
            print.line += QString::number(c - 1) + QStringLiteral(": ") + PadRight(print.cell(row, c), 8);
        print.handOver();
        print.line.clear();
    }
}

// MMC 408: both stations of every port, also of a hidden column, two a line.
void print408(PrintContext& print)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::NotTested);
    for (const int row : print.visibleRows()) {
        print.itemCounter = 1;
        print.line = print.stationPrefix(row);
        for (const int c : cols) {
            print.line += rawLabelItem(print, 0, row, c, 8);
            print.endItem(2, kContinuationIndent);
        }
        print.closeLine();
    }
}

// MMC 409: the page on the screen, under its title.
void print409(PrintContext& print)
{
    const PrintSheet& sheet = print.sheet();
    print.line = QStringLiteral("( ") + sheet.groupLabel + QStringLiteral(": ") + sheet.groupText + QStringLiteral(" )");
    print.handOver();
    print.line.clear();
    bool isNumber = false;
    const int page = sheet.groupIndexCaption.trimmed().toInt(&isNumber);
    if (!isNumber || page < 0 || page > 5)
        return;
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        print.itemCounter = 1;
        if (page == 0) {
            for (int c = 2; c <= 8; ++c) {
                print.line += LabelItem(print.heading(c), print.cell(row, c), {kUnpadded, kUnpadded, 26});
                print.endItem(3, kContinuationIndent);
            }
            print.closeLine();
        } else if (page == 1) {
            for (int c = 9; c <= 14; ++c) {
                print.line += LabelItem(print.heading(c), print.cell(row, c), {10, c == 11 ? 22 : 10, kUnpadded});
                print.endItem(3, kContinuationIndent);
            }
            print.closeLine();
        } else if (page <= 4) {
            const int first = 6 * (page - 2) + 15;
            for (int c = first; c <= first + 5; ++c)
                print.line += LabelItem(print.heading(c), print.cell(row, c), {kUnpadded, kUnpadded, 14});
            print.handOver();
            print.line.clear();
        } else {
            for (int c = 33; c <= print.lastCol(); ++c) {
                print.line += LabelItem(TwoDigit(print.heading(c)), print.cell(row, c), {kUnpadded, kUnpadded, 12});
                print.endItem(7, kContinuationIndent);
            }
            print.closeLine();
        }
    }
}

// MMC 413: each column labelled by two titles, the first and the one six further on.
void print413(PrintContext& print, const LabelRows& labels)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::NotTested);
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        int n = 2;
        for (const int c : cols) {
            const QString label = labels.text(n) + QLatin1Char(' ') + labels.text(n + 6);
            print.line += PadRight(label, n % 2 == 1 ? 10 : 15) + QStringLiteral(": ") + PadRight(print.cell(row, c), 6);
            ++n;
        }
        print.handOver();
        print.line.clear();
    }
}

// MMC 416: the option and the digits, the digits last and unpadded.
void print416(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row) + rawLabelItem(print, 0, row, 2, 30) + rawLabelItem(print, 0, row, 3, kUnpadded);
        print.handOver();
        print.line.clear();
    }
}

// MMC 417 and 418: two ports a line, the first followed by six blanks.
void print417(PrintContext& print)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::NotTested);
    for (const int row : print.visibleRows()) {
        print.line += print.stationPrefix(row);
        for (const int c : cols)
            print.line += rawLabelItem(print, 0, row, c, 8);
        if (print.itemCounter % 2 == 1) {
            print.line += Spaces(6);
        } else {
            print.handOver();
            print.line.clear();
        }
        ++print.itemCounter;
    }
    print.closeLine();
}

// MMC 420: the tenant's settings, three a line.
void print420(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line += LabelItem(print.cell(row, 0), print.cell(row, 1), {12, kUnpadded, 25});
        print.endItem(3, kNoRestart);
    }
    print.closeLine();
}

// MMC 423: three ports a line.
void print423(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line += print.stationPrefix(row) + print.heading(2) + QStringLiteral(": ") + PadRight(print.cell(row, 2), 14);
        print.endItem(3, kNoRestart);
    }
    print.closeLine();
}

// MMC 425 and 4251: a heading per pair, its stations left-aligned, then three settings a line.
void print425(PrintContext& print, const LabelRows& labels)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::SkipWidthZero);
    for (const int row : print.visibleRows()) {
        print.line = QStringLiteral("( ") + labels.text(4) + QStringLiteral(": ") + PadRight(print.cell(row, 1), 4) + QLatin1Char('-') + PadRight(print.cell(row, 2), 4) + QStringLiteral(" ) ");
        print.handOver();
        print.line = kTwoSpaces;
        print.itemCounter = 1;
        for (const int c : cols) {
            print.line += LabelItem(print.heading(c), print.cell(row, c), {16, kUnpadded, 30});
            print.endItem(3, kTwoSpaces);
        }
        print.closeLine();
    }
}

// MMC 426: a heading per pair naming the entry shown, then two settings a line. The item
// counter runs on from pair to pair.
void print426(PrintContext& print, const LabelRows& labels)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::SkipWidthZero);
    for (const int row : print.visibleRows()) {
        print.line = pairPrefix(print, row) + labels.text(301) + QStringLiteral("  : ") + print.sheet().groupText;
        print.handOver();
        print.line = kTwelveSpaces;
        for (const int c : cols) {
            print.line += LabelItem(print.heading(c), print.cell(row, c), {10, kUnpadded, 36});
            print.endItem(2, kTwelveSpaces);
        }
        print.closeLine();
    }
}

// MMC 427: one line per pair.
void print427(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = pairPrefix(print, row) + print.cell(row, 3);
        print.handOver();
        print.line.clear();
    }
}

// MMC 429 and 431: one line per card, its cabinet and slot included.
void printCards(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line.clear();
        for (int c = 0; c <= print.lastCol(); ++c)
            print.line += print.heading(c) + QStringLiteral(": ") + PadRight(print.cell(row, c), c == 2 ? 15 : 6);
        print.handOver();
    }
    print.line.clear();
}

// MMC 430: the station on a line of its own, then three settings a line.
void print430(PrintContext& print)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::SkipWidthZero);
    for (const int row : print.visibleRows()) {
        print.line = QLatin1Char('(') + AlignRight(print.cell(row, 1), 4) + QLatin1Char(')');
        print.handOver();
        print.line = kTwoSpaces;
        print.itemCounter = 1;
        for (const int c : cols) {
            print.line += LabelItem(print.heading(c), print.cell(row, c), {16, kUnpadded, 29});
            print.endItem(3, kTwoSpaces);
        }
        print.closeLine();
    }
}

// MMC 432: one line per record, labelled from the second heading row.
void print432(PrintContext& print)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::SkipWidthZero);
    for (const int row : print.visibleRows()) {
        print.line = QLatin1Char('(') + AlignRight(print.cell(row, 0), 4) + QStringLiteral(") ");
        for (const int c : cols)
            print.line += print.secondHeading(c) + QStringLiteral(": ") + PadRight(print.cell(row, c), 10);
        print.handOver();
    }
    print.line.clear();
}

// MMC 436: four settings a line.
void print436(PrintContext& print)
{
    const std::vector<int> cols = valueColumns(print, WidthTest::SkipWidthZero);
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        print.itemCounter = 1;
        for (const int c : cols) {
            print.line += PadRight(print.heading(c), 12) + QStringLiteral(": ") + PadRight(print.cell(row, c), 7);
            print.endItem(4, kContinuationIndent);
        }
        print.closeLine();
    }
}

// MMC 438: the code, then the numbers in narrow fields.
void print438(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row) + rawLabelItem(print, 0, row, 2, 16);
        for (int c = 3; c <= print.lastCol(); ++c)
            print.line += rawLabelItem(print, 0, row, c, 4);
        print.handOver();
        print.line.clear();
    }
}

} // namespace

void PrintDataOfMmc_400(PrintContext& print, int mmc)
{
    const LabelRows labels(mmc);
    print.startLayout();
    switch (mmc) {
    case 400: print400(print); break;
    case 401:
    case 402:
    case 414: singleValues(print, 11, 5); break;
    case 404:
    case 405:
    case 412: singleValues(print, 15, 4); break;
    case 415:
    case 428:
    case 435:
    case 437: singleValues(print, 8, 6); break;
    case 434: singleValues(print, 5, 7); break;
    case 403: print403(print); break;
    case 406:
    case 410:
    case 421: onePortALine(print, valueColumns(print, WidthTest::SkipWidthZero), 1, 8); break;
    case 422: onePortALine(print, valueColumns(print, WidthTest::SkipWidthZero), 1, 7); break;
    case 408: print408(print); break;
    case 409: print409(print); break;
    case 411: onePortALine(print, valueColumns(print, WidthTest::NotTested), 0, 20); break;
    case 413: print413(print, labels); break;
    case 416: print416(print); break;
    case 417:
    case 418: print417(print); break;
    case 419: onePortALine(print, valueColumns(print, WidthTest::NotTested), 0, 8); break;
    case 420: print420(print); break;
    case 423: print423(print); break;
    case 425:
    case 4251: print425(print, labels); break;
    case 426: print426(print, labels); break;
    case 427: print427(print); break;
    case 429:
    case 431: printCards(print); break;
    case 430: print430(print); break;
    case 432: print432(print); break;
    case 433: PrintFlagColumn(print); break;   // the access matrix prints as MMC 314 does
    case 436: print436(print); break;
    case 438: print438(print); break;
    default: break;   // 407, 424 and 439-499: no lines
    }
}

} // namespace q40
