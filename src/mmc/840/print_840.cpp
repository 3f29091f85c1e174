// The print layouts of MMC 840-844 and 846, declared for the print frame of MMC 830-849
// (mmc/820/print_830.h) and given to each MMC's description.
#include "mmc/820/print_830.h"
#include "mmc/840/group_840.h"
#include "mmc/840/ip_texts.h"
#include "print/print_context.h"

namespace q40 {

using namespace print830;

namespace {

const QString kRowIndent(7, QLatin1Char(' '));

// MMC 841's value column, the passcodes masked.
Piece maskedValue(int col)
{
    return [col](const print::PrintContext& p, int row, int) {
        const QString value = p.cell(row, col);
        for (const int passcodeRow : kPasscodeRows) {
            if (row == passcodeRow && !value.isEmpty())
                return QString::fromLatin1(kPasscodeMask);
        }
        return value;
    };
}

Piece stationPrefix()
{
    return Join({Lit(QStringLiteral("(")), Right(V(1), 4), Lit(QStringLiteral(") "))});
}

} // namespace

// A column title of 14 characters or more is followed directly by ": ". MMC 846 (the wireless
// stations) prints the same block.
NetPrint NetPrintOf840()
{
    return {Block{.rowPrefix = stationPrefix(),
                  .cols = Cols::WidthNotZero,
                  .item = Join({Fill(TCol(), 14), Lit(QStringLiteral(": ")), Fill(VCol(), 20)}),
                  .perLine = 2,
                  .continuation = kRowIndent}};
}

NetPrint NetPrintOf846()
{
    return NetPrintOf840();
}

NetPrint NetPrintOf841()
{
    return {LinePerRow{.line = Join({Fill(Join({V(0), Lit(QStringLiteral("_")), V(1)}), 41), Lit(QStringLiteral(": ")),
                                     maskedValue(2)})}};
}

NetPrint NetPrintOf842()
{
    return {Block{.rowPrefix = stationPrefix(),
                  .cols = Cols::All,
                  .item = Fill(Join({Fill(TCol(), 14), Lit(QStringLiteral(": ")), VCol()}), 40),
                  .perLine = 2,
                  .continuation = kRowIndent}};
}

NetPrint NetPrintOf843()
{
    return {Items{.item = Fill(Join({Fill(V(0), 10), Lit(QStringLiteral(": ")), V(1)}), 40), .perLine = 2}};
}

// The station stands left in its four places.
NetPrint NetPrintOf844()
{
    return {Items{.item = Join({Lit(QStringLiteral("(")), Fill(V(1), 4), Lit(QStringLiteral(") ")), Fill(V(2), 20)}),
                  .perLine = 3}};
}

} // namespace q40
