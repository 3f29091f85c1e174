// The print frame of MMC 830-849 over small grids: each layout kind, declared as the sheets
// of those MMCs declare theirs and given to the MMC's description.
#include "core_values/qt_printers.h"
#include "mmc/820/print_830.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/mmc_groups.h"
#include "platform/grid/grid_model.h"
#include "print/preview_document.h"
#include "print/print_context.h"
#include <gtest/gtest.h>

namespace q40::test {
namespace {

using namespace print830;

// A grid of texts: the first row holds the titles; a row beginning with "-" is hidden, a title
// beginning with "-" hides its column.
struct Grid {
    // There must be at least the title row, since its length sets the number of columns; no later
    // row may be longer than it.
    std::vector<QStringList> rows;
    int fixedCols = 1;
    // Selects among the layouts registered for the MMC: 0 is the first, 1 the second.
    int groupIndex = 0;
};

// Each test first registers a layout for a real MMC number and then calls printed(), which looks
// the layout up by that number. The registry is shared by the whole program, so a registration
// outlives the test unless it is undone.
class PrintFrame : public ::testing::Test {
protected:
    // The tests give real MMCs layouts of their own: the program's descriptions come back.
    void TearDown() override { RegisterMmcGroups(); }

    // What the frame prints of the grid for the MMC as its description says.
    static std::vector<QString> printed(const Grid& g, int mmc)
    {
        GridModel grid;
        grid.setRows(int(g.rows.size()));
        grid.setCols(int(g.rows.front().size()));
        grid.setFixedRows(1);
        grid.setFixedCols(g.fixedCols);
        for (int r = 0; r < grid.rows(); ++r) {
            // This is a copy, because the marker is cut from the text before it goes into the
            // grid.
            QStringList texts = g.rows[std::size_t(r)];
            for (int col = 0; col < texts.size(); ++col) {
                // The leading "-" is removed from whichever cell has it, but it hides something
                // only in row 0 or column 0. A negative number in another cell would therefore
                // lose its sign.
                if (texts[col].startsWith(QLatin1Char('-'))) {
                    texts[col].remove(0, 1);
                    // Row 0 is tested first, so a marked title in column 0 hides that column and
                    // not the title row. Hiding means a width or height of zero, as the frame sees
                    // it.
                    if (r == 0)
                        grid.setColWidth(col, 0);
                    else if (col == 0)
                        grid.setRowHeight(r, 0);
                }
                grid.setTextMatrix(r, col, texts[col]);
            }
        }
        PrintSheet sheet;
        sheet.mmc = mmc;
        sheet.groupLabel = QStringLiteral("Table");
        // The blanks around the 3 are there to tell the trimmed heading, "( Table: 3 )", from the
        // one as shown, "( Table:  3  )".
        sheet.groupText = QStringLiteral(" 3 ");
        sheet.groupIndex = g.groupIndex;
        print::PreviewDocument document;
        // The document is started before the context prints into it; its paragraphs are read back
        // afterwards, one for each printed line.
        document.startDoc();
        print::PrintContext context(grid, sheet, document);
        PrintDataOfMmc_830(context, mmc);
        const QStringList lines = document.paragraphs();
        return {lines.begin(), lines.end()};
    }
};

TEST_F(PrintFrame, LinePerRowPadsTheLabel)
{
    // Fill pads to 20 but does not cut: "abc" gets 17 blanks, while the label of 26 characters
    // runs on and pushes the colon to the right. The hidden row leaves no line.
    RegisterMmc(830, {.printLayout = OwnPrint(NetPrint{LinePerRow{.line = Join({Fill(V(0), 20), Lit(": "), V(1)})}})});
    const Grid g{{{"Item", "Value"}, {"abc", "x"}, {"-hidden", "y"}, {"A label longer than twenty", "z"}}};
    EXPECT_EQ(printed(g, 830), (std::vector<QString>{"abc                 : x", "A label longer than twenty: z"}));
}

TEST_F(PrintFrame, ItemsRunOverTheSheetAndTheLastLineIsFlushed)
{
    // Seven items at three to a line give two full lines and one item left over, which is printed
    // only because the frame flushes the unfinished line at the end.
    RegisterMmc(838, {.printLayout = OwnPrint(NetPrint{Items{.item = Join({Lit("("), Right(V(0), 2), Lit(") "), Fill(V(1), 6)}),
                                                             .perLine = 3}})});
    Grid g{{{"No", "Addr"}}};
    for (int r = 1; r <= 7; ++r)
        g.rows.push_back({QString::number(r), QStringLiteral("a%1").arg(r)});
    EXPECT_EQ(printed(g, 838), (std::vector<QString>{"( 1) a1    ( 2) a2    ( 3) a3    ",
                                                     "( 4) a4    ( 5) a5    ( 6) a6    ", "( 7) a7    "}));
}

TEST_F(PrintFrame, AnEvenCountOfPairsNeedsNoFlush)
{
    // The inner Fill makes "a   : 1" of 7 characters and the outer one pads it to 12, so that the
    // pairs stand in columns. Two items fill the line exactly, and no empty line may follow it.
    RegisterMmc(843, {.printLayout = OwnPrint(NetPrint{Items{.item = Fill(Join({Fill(V(0), 4), Lit(": "), V(1)}), 12), .perLine = 2}})});
    const Grid g{{{"I", "V"}, {"a", "1"}, {"b", "2"}}};
    EXPECT_EQ(printed(g, 843), (std::vector<QString>{"a   : 1     b   : 2     "}));
}

TEST_F(PrintFrame, BlocksBreakAfterNItemsAndSkipHiddenColumns)
{
    // No first column is given, so the block begins after the two fixed ones. The hidden column is
    // not counted towards the two per line: "Mode" and "A long title" share the first line and
    // "Last" goes on the next, after seven blanks, the width of the prefix "( 201) ".
    RegisterMmc(840, {.printLayout = OwnPrint(NetPrint{Block{.rowPrefix = Join({Lit("("), Right(V(1), 4), Lit(") ")}),
                                                             .firstCol = std::nullopt,
                                                             .cols = Cols::WidthNotZero,
                                                             .item = Join({Fill(TCol(), 6), Lit(": "), Fill(VCol(), 3)}),
                                                             .perLine = 2,
                                                             .continuation = QStringLiteral("       ")}})});
    const Grid g{{{"P", "Stn", "Mode", "-Gone", "A long title", "Last"}, {"1", "201", "m", "x", "v", "l"}}, 2};
    EXPECT_EQ(printed(g, 840), (std::vector<QString>{"( 201) Mode  : m  A long title: v  ", "       Last  : l  "}));
}

TEST_F(PrintFrame, ColumnPerLineWithHeadingAndPrefixes)
{
    // The first prefix stands only before the first printed column of a row, and the blanks of the
    // other prefix keep later columns aligned beneath it. The hidden column and the hidden second
    // row print nothing.
    RegisterMmc(839, {.printLayout = OwnPrint(NetPrint{ColumnPerLine{.heading = Heading::GroupTrimmed,
                                                                     .firstPrefix = Join({Lit("("), Right(V(0), 4), Lit(") ")}),
                                                                     .otherPrefix = Lit(QStringLiteral("       ")),
                                                                     .line = Join({Fill(TCol(), 5), Lit(": "), VCol()})}})});
    const Grid g{{{"No", "User", "-Pass", "Host"}, {"1", "bob", "x", "h1"}, {"-2", "al", "y", "h2"}}};
    EXPECT_EQ(printed(g, 839), (std::vector<QString>{"( Table: 3 )", "(   1) User : bob", "       Host : h1"}));
}

TEST_F(PrintFrame, ColumnPerLineStartsWithTheRowLine)
{
    // The row line is printed once for each row from columns 0 and 1, and the lines for the
    // columns start at 2 so as not to repeat them. The two blanks count towards the width of 8: "
    // IP" is padded with four more.
    RegisterMmc(831, {.printLayout = OwnPrint(NetPrint{ColumnPerLine{.rowLine = Join({Lit("("), T(0), Lit(": "), V(0), Lit("     "), T(1),
                                                                                      Lit(": "), V(1), Lit(")")}),
                                                                     .firstCol = 2,
                                                                     .line = Join({Fill(Join({Lit("  "), TCol()}), 8), Lit(": "), VCol()})}})});
    const Grid g{{{"CAB", "SLOT", "IP", "-Mask"}, {"1", "2", "10.0.0.1", "x"}}, 2};
    EXPECT_EQ(printed(g, 831), (std::vector<QString>{"(CAB: 1     SLOT: 2)", "  IP    : 10.0.0.1"}));
}

TEST_F(PrintFrame, AnotherPageUsesItsOwnLayoutAndAnUnknownMmcPrintsNothing)
{
    // Two layouts are registered for one MMC, and the group index picks between them.
    RegisterMmc(836, {.printLayout = OwnPrint(NetPrint{LinePerRow{.heading = Heading::GroupAsShown, .line = V(0)},
                                                       Items{.heading = Heading::GroupAsShown, .firstLine = QStringLiteral("  "), .item = Join({Lit("["), V(0), Lit("] ")}), .perLine = 3, .restart = QStringLiteral("  ")}})});
    Grid g{{{"No", "Text"}, {"1", "a"}, {"2", "b"}}};
    EXPECT_EQ(printed(g, 836), (std::vector<QString>{"( Table:  3  )", "1", "2"}));
    // With index 1 the same rows go through the second layout: both items fit on one line, which
    // opens with the two blanks of firstLine.
    g.groupIndex = 1;
    EXPECT_EQ(printed(g, 836), (std::vector<QString>{"( Table:  3  )", "  [1] [2] "}));
    // This test registers no layout for 847, and printing it has to end without adding a
    // paragraph, not even a heading.
    EXPECT_TRUE(printed(g, 847).empty());
}

TEST_F(PrintFrame, EveryRowBlocksPrintHiddenRowsToo)
{
    // The only data row has height zero, yet everyRow makes the block print it. With no perLine
    // given, both columns stay on one line.
    RegisterMmc(849, {.printLayout = OwnPrint(NetPrint{Block{.rowPrefix = Join({Lit("("), Right(V(1), 2), Lit(") ")}),
                                                             .item = Join({Fill(TCol(), 3), Lit(": "), VCol(), Lit(" ")}),
                                                             .everyRow = true}})});
    const Grid g{{{"P", "S", "A", "B"}, {"-1", "7", "x", "y"}}, 2};
    EXPECT_EQ(printed(g, 849), (std::vector<QString>{"( 7) A  : x B  : y "}));
}

} // namespace
} // namespace q40::test
