// The print layouts of MMC 850-859 in the print frame from 850 up (mmc/860/print_850.h), given
// to each MMC's description: the declared kinds where they fit, a procedure where a row prints
// two lines (851, 856) or the item counter runs across the rows' columns (852). 855, 858 and
// 8511 print nothing.
#include "mmc/845/group_845.h"
#include "mmc/860/print_850.h"
#include "print/print_context.h"
#include "platform/vb/runtime.h"

namespace q40 {

using namespace print830;
using print::PrintContext;

namespace {

const QString kColon = QStringLiteral(": ");
const QString kIndent(6, QLatin1Char(' '));

// Text already at or over the width is returned whole, not cut, so what follows on the line moves
// right. fill("AB", 4) gives "AB" and two blanks.
QString fill(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

// The blanks go in front, so entry numbers line up at their last digit: 7 at width 3 becomes two
// blanks and a 7. Longer text is kept whole here too.
QString right(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// Empty text fails the conversion and counts as no number, so period856 hands back an empty start
// cell as it is.
bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// The number the text begins with, in two digits (7 gives 07).
QString twoDigits(const QString& text)
{
    // The last two characters are kept, so 12 becomes 012 and then 12. Text that begins with no
    // number has the value 0 and gives 00.
    return (QStringLiteral("0") + QString::number(qint64(vb::Val(text)))).right(2);
}

// Adapts a function of the context and row to the layout's three-argument form by ignoring the
// last argument. The function is captured by value, so the lambda passed in may be a temporary.
Piece cellPiece(const std::function<QString(const PrintContext&, int)>& make)
{
    return [make](const PrintContext& p, int row, int) { return make(p, row); };
}

void print851(PrintContext& p, int)
{
    for (const int row : p.visibleRows()) {
        // Column 4 is taken out of its order and printed beside column 1 on the first line; the
        // loop for the second line therefore has to skip it.
        p.line = QStringLiteral("(") + right(p.cell(row, 0), 3) + QStringLiteral(") ") + fill(p.heading(1), 4) + kColon + fill(p.cell(row, 1), 14) + p.heading(4) + kColon + p.cell(row, 4);
        p.handOver();
        p.line = kIndent;
        for (int col = 2; col <= p.lastCol(); ++col) {
            if (col == 4)
                continue;
            // The headings of columns 2 and 3 are padded to 4 characters, those from column 5 on
            // stand at their own length.
            p.line += (col <= 3 ? fill(p.heading(col), 4) : p.heading(col)) + kColon + fill(p.cell(row, col), 14);
        }
        p.handOver();
    }
    p.line.clear();
}

// The counter runs on over the rows: each row prints its value columns two to a line.
void print852(PrintContext& p, int)
{
    for (const int row : p.visibleRows()) {
        p.line = QStringLiteral("(") + right(p.cell(row, 0), 3) + QStringLiteral(") ");
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            p.line += fill(p.heading(col), 12) + kColon;
            // At an odd counter the value is the left one of its pair and is padded to 15, so that
            // the next heading starts at a fixed place. At an even counter nothing follows on the
            // line, so no blanks are added.
            p.line += p.itemCounter % 2 == 1 ? fill(p.cell(row, col), 15) : p.cell(row, col);
            p.endItem(2, kIndent);
        }
        p.closeLine();
    }
}

// Columns k to k + 3 as "dd-dd dd:dd" (an empty cell two blanks), or the first cell as it stands
// when it is no number.
QString period856(const PrintContext& p, int row, int first)
{
    // The first cell alone decides the form. Where fill856 wrote a text instead of a number, that
    // text stands for the whole period and the other three cells are not read.
    const QString start = p.cell(row, first);
    if (!isNumber(start))
        return start;
    const auto part = [&p, row](int col) {
        const QString text = p.cell(row, col);
        return text.isEmpty() ? QStringLiteral("  ") : twoDigits(text);
    };
    // Cells 3, 7, 8 and 30 give "03-07 08:30", 11 characters padded to 20 so that a second period
    // lines up.
    return fill(part(first) + QLatin1Char('-') + part(first + 1) + QLatin1Char(' ') + part(first + 2) + QLatin1Char(':') + part(first + 3),
                20);
}

void print856(PrintContext& p, int)
{
    for (const int row : p.visibleRows()) {
        p.line = QStringLiteral("(") + right(p.cell(row, 0), 3) + QStringLiteral(") ") + fill(p.heading(1), 11) + kColon + p.cell(row, 1);
        p.handOver();
        p.line = kIndent;
        // The two periods start at columns 2 and 6 and take four columns each, 2 to 5 and 6 to 9;
        // both share the row's second line.
        for (const int first : {2, 6})
            p.line += fill(p.heading(first), 10) + kColon + period856(p, row, first);
        p.handOver();
    }
    p.line.clear();
}

} // namespace

print850::Print PrintOf850()
{
    return Layout{Items{.item = Join({Fill(Join({V(0), Lit(QStringLiteral(" ")), V(1)}), 17), Lit(kColon), Fill(V(2), 20)}),
                        .perLine = 2}};
}

print850::Print PrintOf851()
{
    return print851;
}

print850::Print PrintOf852()
{
    return print852;
}

print850::Print PrintOf853()
{
    return Layout{Items{.heading = Heading::GroupTrimmed,
                        .item = Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") ")), Fill(V(2), 8)}),
                        .perLine = 6}};
}

print850::Print PrintOf854()
{
    return Layout{LinePerRow{.line = cellPiece([](const PrintContext& p, int row) {
                                 // The time is printed where both cells are filled, the same
                                 // condition under which save854 stores a time. Row 3 with 7 and 5
                                 // gives "( 3 ) 07:05"; with one cell empty just "( 3 ) " is left.
                                 QString line = QStringLiteral("( ") + p.cell(row, 0) + QStringLiteral(" ) ");
                                 if (!p.cell(row, 1).isEmpty() && !p.cell(row, 2).isEmpty())
                                     line += twoDigits(p.cell(row, 1)) + QLatin1Char(':') + twoDigits(p.cell(row, 2));
                                 return line;
                             })}};
}

print850::Print PrintOf856()
{
    return print856;
}

print850::Print PrintOf857()
{
    return Layout{Items{.item = Fill(Join({Lit(QStringLiteral("(")), T(0), Lit(QStringLiteral(":")), V(0),
                                           Lit(QStringLiteral(" ")), T(1), Lit(QStringLiteral(":")), V(1),
                                           Lit(QStringLiteral(") ")), V(2)}),
                                     40),
                        .perLine = 2}};
}

print850::Print PrintOf859()
{
    return Layout{LinePerRow{.line = cellPiece([](const PrintContext& p, int row) {
                                 const QString head = fill(QStringLiteral("(") + p.heading(0) + p.cell(row, 0) + QLatin1Char(' ') + p.cell(row, 1), 22) + QStringLiteral(") ");
                                 // True for rows 1, 2, 6, 7, 11, 12, 16 and 17, where fill859
                                 // writes a version but no card. The limit of 17 matters for rows
                                 // added behind the layout's own: row 21 also has remainder 1, yet
                                 // fill859 puts a card name in each row it adds, and that has to
                                 // be printed.
                                 const bool versionOnly = row <= 17 && (row % 5 == 1 || row % 5 == 2);
                                 return versionOnly ? head + p.cell(row, 3) : head + fill(p.cell(row, 2), 6) + kColon + p.cell(row, 3);
                             })}};
}

} // namespace q40
