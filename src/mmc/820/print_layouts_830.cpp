// The print layouts of MMC 830-839, walked by the print frame of MMC 830-849 (print_830.h).
#include "mmc/820/group_820.h"
#include "mmc/820/print_830.h"
#include "print/print_context.h"

namespace q40 {

using namespace print830;

namespace {

const QString kColon = QStringLiteral(": ");

// "label      : value", the label filled to `width`.
LinePerRow labelAndValue(int width, Heading heading = Heading::None, const QString& indent = {})
{
    // The indent counts towards the width: with width 30 and an indent of two, 28 characters are
    // left for the label. A longer label is kept whole and pushes its colon to the right.
    return {.heading = heading, .line = Join({Fill(Join({Lit(indent), V(0)}), width), Lit(kColon), V(1)})};
}

// MMC 833: the four parts of an entry's address, or nothing while any is empty.
Piece entryAddress()
{
    return [](const print::PrintContext& p, int row, int col) {
        QStringList parts;
        for (int c = 1; c <= 4; ++c) {
            const QString part = V(c)(p, row, col);
            if (part.isEmpty())
                return QString();
            parts << part;
        }
        return parts.join(QLatin1Char('.'));
    };
}

} // namespace

NetPrint NetPrintOf830()
{
    return {labelAndValue(20)};
}

NetPrint NetPrintOf831()
{
    // Columns 0 and 1 are already in the row line, so the column lines start at 2. The two leading
    // spaces leave 11 of the 13 characters for the title.
    return {ColumnPerLine{
        .rowLine = Join({Lit("("), T(0), Lit(kColon), V(0), Lit("     "), T(1), Lit(kColon), V(1), Lit(")")}),
        .firstCol = 2,
        .cols = Cols::WidthNotZero,
        .line = Join({Fill(Join({Lit("  "), TCol()}), 13), Lit(kColon), VCol()})}};
}

NetPrint NetPrintOf832()
{
    // The prefix is 3 + 3 + 2 = 8 characters wide, and the continuation has 8 spaces to put later
    // lines under the first item.
    return {Block{.heading = Heading::GroupTrimmed,
                  .rowPrefix = Join({Lit("  ["), Right(V(0), 3), Lit("] ")}),
                  .cols = Cols::All,
                  .item = Join({Fill(TCol(), 7), Lit(kColon), Fill(VCol(), 12)}),
                  .perLine = 4,
                  .continuation = QString(8, QLatin1Char(' '))}};
}

NetPrint NetPrintOf833()
{
    // An incomplete address still fills its 20 characters, so the next entry on the line keeps its
    // place.
    return {Items{.heading = Heading::GroupTrimmed,
                  .firstLine = QStringLiteral("  "),
                  .item = Join({Lit("["), Right(V(0), 2), Lit("] "), Fill(entryAddress(), 20)}),
                  .perLine = 3,
                  .restart = QStringLiteral("  ")}};
}

NetPrint NetPrintOf834()
{
    return {labelAndValue(23)};
}

NetPrint NetPrintOf835()
{
    return {labelAndValue(30, Heading::GroupAsShown, QStringLiteral("  "))};
}

NetPrint NetPrintOf836()
{
    // Both pages print visible rows, so each prints the rows its group entry shows. A list text
    // has at most 16 characters, which leaves a gap of at least four within the 20.
    return {labelAndValue(30, Heading::GroupAsShown, QStringLiteral("  ")),
            Items{.heading = Heading::GroupAsShown,
                  .firstLine = QStringLiteral("  "),
                  .item = Join({Lit("["), Right(V(0), 3), Lit("] "), Fill(V(1), 20)}),
                  .perLine = 3,
                  .restart = QStringLiteral("  ")}};
}

NetPrint NetPrintOf837()
{
    return {labelAndValue(30)};
}

NetPrint NetPrintOf838()
{
    // With no first line or restart text, each line starts at the margin with an item of 5 + 18 =
    // 23 characters.
    return {Items{.item = Join({Lit("("), Right(V(0), 2), Lit(") "), Fill(V(1), 18)}), .perLine = 3}};
}

NetPrint NetPrintOf839()
{
    // The first prefix takes 1 + 4 + 2 = 7 characters, the same as the spaces before later
    // columns, so the titles line up.
    return {ColumnPerLine{.cols = Cols::WidthNotZero,
                          .firstPrefix = Join({Lit("("), Right(V(0), 4), Lit(") ")}),
                          .otherPrefix = Lit(QString(7, QLatin1Char(' '))),
                          .line = Join({Fill(TCol(), 12), Lit(kColon), Fill(VCol(), 32)})}};
}

} // namespace q40
