#pragma once
#include "mmcapi/mmc_print_layout.h"
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <variant>
#include <vector>

namespace q40::print {
class PrintContext;
}

// The print frame of MMC 830-849: every sheet of these MMCs prints through one of four
// declared layout kinds, built from text pieces of the printed row. Each MMC's layout is a
// declaration (NetPrint) in the MMC's description, registered with the sheet by the group that
// owns it (RegisterMmc, .printLayout); PrintDataOfMmc_830 walks it. An MMC without a declaration
// prints nothing (the document keeps its header and footer).
//
//   line per row    one line per printed row
//   items           one item per printed row, n items to a line, the counter over the sheet
//   block           per printed row a prefix, then one item per column, n to a line
//   column per line per printed row an optional first line, then one line per column
//
// Printed rows are the data rows from FixedRows to Rows - 1 (Rows read once) whose height is
// not 0, unless a layout prints every row.
namespace q40::print830 {

// ---- text pieces: what a row gives, joined into items and lines
// A piece reads the print grid at row `row` and, inside a column walk, column `col`.
using Piece = std::function<QString(const print::PrintContext& p, int row, int col)>;

Piece Lit(const QString& text);
Piece V(int col);                  // the cell of the row, trimmed
Piece T(int col);                  // the title of a column (row 0), trimmed
Piece VCol();                      // the cell of the walked column
Piece TCol();                      // the title of the walked column
Piece Title(int textId);           // an mmc_text text of the printed MMC
// The title of the walked column's text pair: mmc_text first + 2i, a space, first + 2i + 1,
// where i is the column's place after FixedCols.
Piece TitlePairOfCol(int first);
Piece Fill(Piece piece, int width);    // spaces after, up to the width (a longer text kept whole)
Piece Right(Piece piece, int width);   // spaces before, up to the width
// The pieces one after the other.
Piece Join(std::initializer_list<Piece> pieces);

// ---- the heading line: "( " group label ": " group entry " )"
enum class Heading { None,
                     GroupTrimmed,
                     GroupAsShown };

struct LinePerRow {
    Heading heading = Heading::None;
    Piece line;
};

struct Items {
    Heading heading = Heading::None;
    QString firstLine;     // the line before the first item
    Piece item;
    int perLine = 1;
    QString restart;       // the line after a full one
};

enum class Cols { All,
                  WidthNotZero };

// The row's columns from FixedCols to the last, one after the other: `first` for the column
// FixedCols, `other` for each later one (both read the walked column); `cols` says whether a
// column of width 0 is left out. An item of one row that holds all its columns.
Piece EachCol(Cols cols, Piece first, Piece other);

struct Block {
    Heading heading = Heading::None;
    Piece rowPrefix;
    std::optional<int> firstCol;   // none: FixedCols
    Cols cols = Cols::All;
    Piece item;                    // of the walked column
    int perLine = 0;               // 0: the whole row on one line
    QString continuation;
    bool everyRow = false;         // hidden rows printed too
};

struct ColumnPerLine {
    Heading heading = Heading::None;
    Piece rowLine;                 // printed first for each row, when set
    std::optional<int> firstCol;   // none: FixedCols
    Cols cols = Cols::WidthNotZero;
    Piece firstPrefix;             // before the first column line of a row
    Piece otherPrefix;             // before the others
    Piece line;                    // of the walked column
};

using Layout = std::variant<LinePerRow, Items, Block, ColumnPerLine>;

// An MMC's print: its layout, and `otherPages`, when given, for the sheet while its group
// selector is on an entry other than the first. The MMC's description holds it
// (MmcProcs::printLayout).
struct NetPrint {
    Layout firstPage;
    std::optional<Layout> otherPages = std::nullopt;
};

// Runs one declared layout (tests; the frame below).
void PrintLayout830(print::PrintContext& p, int mmc, const Layout& layout);
// Runs an MMC's print: the layout of the page its group selector is on.
void PrintNetPrint(print::PrintContext& p, int mmc, const NetPrint& print);

} // namespace q40::print830

namespace q40 {
// A declared print of this frame as an MMC's description holds it (MmcProcs::printLayout).
MmcPrintLayoutPtr OwnPrint(print830::NetPrint print);
// The print procedure of MMC 830-849: the registered layout of the MMC, walked over the print
// grid.
void PrintDataOfMmc_830(print::PrintContext& p, int mmc);
} // namespace q40
