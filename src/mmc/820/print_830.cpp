/*
 * Walks a declared print layout over the print grid and hands the finished lines to the print
 * context. PrintDataOfMmc_830 finds the layout registered for an MMC, PrintNetPrint picks the page
 * by the group selector, and PrintLayout830 opens the title rows, starts the layout and calls the
 * run overload for its kind. The overloads ask pieces, functions of row and column, for text and
 * either send it as a whole line or gather it in p.line until endItem or closeLine takes it. Title
 * pieces share gTitles, which is set while a layout runs and null otherwise.
 */
#include "mmc/820/print_830.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/grid/grid_model.h"
#include "print/print_context.h"
#include <memory>

namespace q40::print830 {

using print::PrintContext;

namespace {

const QString kSeparator = QStringLiteral(": ");

// The printed MMC's mmc_text rows, open while its layout runs.
db::Recordset* gTitles = nullptr;

// Owns the title rows, while gTitles merely borrows them. The destructor clears the pointer before
// the recordset is released, also when a layout throws. It sets null rather than an earlier value,
// so scopes must not be nested.
class TitlesScope {
public:
    explicit TitlesScope(int mmc)
    {
        // Without the sheet database titles_ stays null, and title pieces then give empty texts.
        if (gDbSheetInfo)
            titles_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
        gTitles = titles_.get();
    }
    ~TitlesScope() { gTitles = nullptr; }
    TitlesScope(const TitlesScope&) = delete;
    TitlesScope& operator=(const TitlesScope&) = delete;

private:
    std::unique_ptr<db::Recordset> titles_;
};

QString titleText(int textId)
{
    return gTitles ? GetItemText(*gTitles, textId) : QString();
}

// Replaces whatever p.line held, and leaves it empty so that the next line starts from nothing.
void emitLine(PrintContext& p, const QString& line)
{
    p.line = line;
    p.handOver();
    p.line.clear();
}

void printHeading(PrintContext& p, Heading heading)
{
    if (heading == Heading::None)
        return;
    // With the label "Group" and the entry " 2", the trimmed form prints "( Group: 2 )" and the
    // other keeps the extra space.
    const QString entry = heading == Heading::GroupTrimmed ? p.sheet().groupText.trimmed() : p.sheet().groupText;
    emitLine(p, QStringLiteral("( ") + p.sheet().groupLabel + kSeparator + entry + QStringLiteral(" )"));
}

std::vector<int> rowsOf(const PrintContext& p, bool everyRow)
{
    if (!everyRow)
        return p.visibleRows();
    std::vector<int> rows;
    const int count = p.grid().rows();
    for (int r = p.grid().fixedRows(); r < count; ++r)
        rows.push_back(r);
    return rows;
}

std::vector<int> colsOf(const PrintContext& p, std::optional<int> first, Cols cols)
{
    std::vector<int> result;
    for (int c = first.value_or(p.fixedCols()); c <= p.lastCol(); ++c) {
        if (cols == Cols::All || p.columnShown(c))
            result.push_back(c);
    }
    return result;
}

// Calling an empty std::function throws, so a piece the layout leaves unset is turned into empty
// text here. The column -1 means that no column is being walked.
QString text(const Piece& piece, const PrintContext& p, int row, int col = -1)
{
    return piece ? piece(p, row, col) : QString();
}

void run(PrintContext& p, const LinePerRow& layout)
{
    printHeading(p, layout.heading);
    for (const int row : p.visibleRows())
        emitLine(p, text(layout.line, p, row));
}

void run(PrintContext& p, const Items& layout)
{
    printHeading(p, layout.heading);
    p.line = layout.firstLine;
    // The counter is set once, before the rows, so items flow on from row to row: seven rows at
    // three a line give lines of 3, 3 and 1, the last one sent by closeLine.
    p.itemCounter = 1;
    for (const int row : p.visibleRows()) {
        p.line += text(layout.item, p, row);
        p.endItem(layout.perLine, layout.restart);
    }
    p.closeLine();
}

void run(PrintContext& p, const Block& layout)
{
    printHeading(p, layout.heading);
    for (const int row : rowsOf(p, layout.everyRow)) {
        p.line = text(layout.rowPrefix, p, row);
        // Counting starts again for each row, so a row never continues on the line of the one
        // before. Ten columns at four a line give 4, 4 and 2.
        p.itemCounter = 1;
        for (const int col : colsOf(p, layout.firstCol, layout.cols)) {
            p.line += text(layout.item, p, row, col);
            // With perLine 0 no item ends a line, and closeLine sends the whole row at once.
            if (layout.perLine > 0)
                p.endItem(layout.perLine, layout.continuation);
        }
        p.closeLine();
    }
}

void run(PrintContext& p, const ColumnPerLine& layout)
{
    printHeading(p, layout.heading);
    for (const int row : p.visibleRows()) {
        if (layout.rowLine)
            emitLine(p, text(layout.rowLine, p, row));
        // The first prefix goes to the first column actually printed, so a row keeps it even when
        // its leading column is hidden.
        bool first = true;
        for (const int col : colsOf(p, layout.firstCol, layout.cols)) {
            const Piece& prefix = first ? layout.firstPrefix : layout.otherPrefix;
            emitLine(p, text(prefix, p, row, col) + text(layout.line, p, row, col));
            first = false;
        }
    }
}

} // namespace

// The text is captured by value because the piece outlives the argument, as do the layouts built
// from it.
Piece Lit(const QString& text)
{
    return [text](const PrintContext&, int, int) { return text; };
}

Piece V(int col)
{
    return [col](const PrintContext& p, int row, int) { return p.cell(row, col); };
}

Piece T(int col)
{
    return [col](const PrintContext& p, int, int) { return p.heading(col); };
}

Piece VCol()
{
    return [](const PrintContext& p, int row, int col) { return col < 0 ? QString() : p.cell(row, col); };
}

Piece TCol()
{
    return [](const PrintContext& p, int, int col) { return col < 0 ? QString() : p.heading(col); };
}

// The text is looked up when the piece runs, so a layout can be declared before any title rows are
// open.
Piece Title(int textId)
{
    return [textId](const PrintContext&, int, int) { return titleText(textId); };
}

Piece TitlePairOfCol(int first)
{
    return [first](const PrintContext& p, int, int col) {
        // With first 10 and one fixed column, column 3 gives i = 2 and so texts 14 and 15.
        const int i = col - p.fixedCols();
        return titleText(first + 2 * i) + QLatin1Char(' ') + titleText(first + 2 * i + 1);
    };
}

// The inner piece is called without a check, here as in Right, Join and EachCol, so it must be
// set.
Piece Fill(Piece piece, int width)
{
    return [piece, width](const PrintContext& p, int row, int col) {
        return print::PadRight(piece(p, row, col), width);
    };
}

Piece Right(Piece piece, int width)
{
    return [piece, width](const PrintContext& p, int row, int col) {
        return print::AlignRight(piece(p, row, col), width);
    };
}

// The pieces are copied into a vector because the storage of an initializer list ends with the
// calling expression.
Piece Join(std::initializer_list<Piece> pieces)
{
    return [parts = std::vector<Piece>(pieces)](const PrintContext& p, int row, int col) {
        QString joined;
        for (const Piece& part : parts)
            joined += part(p, row, col);
        return joined;
    };
}

Piece EachCol(Cols cols, Piece first, Piece other)
{
    return [cols, first, other](const PrintContext& p, int row, int) {
        QString joined;
        // Unlike the column lines, the choice goes by column number: if the first column after the
        // fixed ones is left out, the rest all use `other`.
        for (const int col : colsOf(p, std::nullopt, cols))
            joined += (col == p.fixedCols() ? first : other)(p, row, col);
        return joined;
    };
}

void PrintLayout830(PrintContext& p, int mmc, const Layout& layout)
{
    TitlesScope titles(mmc);
    p.startLayout();
    // A new kind in the variant needs its own run overload, or this call does not compile.
    std::visit([&p](const auto& kind) { run(p, kind); }, layout);
}

void PrintNetPrint(PrintContext& p, int mmc, const NetPrint& print)
{
    // Index 0 and a negative index both print the first page.
    const bool otherPage = print.otherPages && p.sheet().groupIndex > 0;
    PrintLayout830(p, mmc, otherPage ? *print.otherPages : print.firstPage);
}

} // namespace q40::print830

namespace q40 {

namespace {

class NetPrintLayout final : public MmcPrintLayout {
public:
    explicit NetPrintLayout(print830::NetPrint print) : print_(std::move(print)) {}
    PrintGroup frame() const override { return PrintGroup::Mmc830; }
    void print(print::PrintContext& p, int mmc) const override { print830::PrintNetPrint(p, mmc, print_); }

private:
    print830::NetPrint print_;
};

} // namespace

MmcPrintLayoutPtr OwnPrint(print830::NetPrint print)
{
    return std::make_shared<const NetPrintLayout>(std::move(print));
}

void PrintDataOfMmc_830(print::PrintContext& p, int mmc)
{
    // The group asked for must equal what frame() returns; a null result prints nothing.
    if (const MmcPrintLayout* layout = OwnPrintLayout(mmc, PrintGroup::Mmc830))
        layout->print(p, mmc);
}

} // namespace q40
