/*
 * Holds a sheet's cells, sizes, formats and control settings, and turns each change into a signal.
 * Setters that can refuse a value check it before touching any state, so a refused call leaves the
 * grid as it was. Those that reshape the grid then close an open editor, change the rows and
 * columns, put cursor and scroll position right, and call notify last. The fixed-row and
 * fixed-column counts, the cursor and the fill style are shared state: they decide which cells the
 * text, format and clear methods reach. Optional cell formats sit on top of column and grid
 * defaults, which the reading methods combine.
 */
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_error.h"
#include <algorithm>

namespace q40 {

namespace {
// Far beyond any sheet, and small enough that a wrong count cannot exhaust memory.
constexpr int kMaxRows = 1'000'000;
constexpr int kMaxCols = 10'000;
// The tighter limit in practice: a grid of 1,000,000 rows may have 4 columns, and one of 10,000
// columns may have 400 rows.
constexpr qint64 kMaxCells = 4'000'000;
constexpr int kMaxSizeTwips = 10'000'000;

// Marked noreturn because it leaves only by throwing, so the checks need no return after it. A
// count of -3 gives "Invalid value -3 for Rows".
[[noreturn]] void invalidValue(const char* what, int value)
{
    throw ControlError(ControlErrorCode::InvalidPropertyValue,
                       QStringLiteral("Invalid value %1 for %2").arg(value).arg(QLatin1String(what)));
}
} // namespace

// A new grid has no cells and its cursor at -1, so current-cell methods such as text and
// cellAlignment throw SubscriptOutOfRange until there is a cell for the cursor to stand on.
GridModel::GridModel(QObject* parent) : QObject(parent) {}
GridModel::~GridModel() = default;

// ---------------------------------------------------------------- checks and notification

void GridModel::checkRow(int row, const char* what) const
{
    // Must run before an index is cast to size_t, where a negative row would become a huge one. A
    // grid with no rows refuses row 0 too.
    if (row < 0 || row >= rows())
        throw ControlError(ControlErrorCode::SubscriptOutOfRange,
                           QStringLiteral("%1: row %2 outside 0..%3").arg(QLatin1String(what)).arg(row).arg(rows() - 1));
}

void GridModel::checkCol(int col, const char* what) const
{
    if (col < 0 || col >= cols())
        throw ControlError(ControlErrorCode::SubscriptOutOfRange,
                           QStringLiteral("%1: column %2 outside 0..%3").arg(QLatin1String(what)).arg(col).arg(cols() - 1));
}

void GridModel::checkSize(int twips, const char* what)
{
    // -1 passes because it marks "default size" for rows and columns and "left to the layout" for
    // the geometry setters.
    if (twips < -1 || twips > kMaxSizeTwips)
        invalidValue(what, twips);
}

void GridModel::checkShape(int rowCount, int colCount) const
{
    if (rowCount < 0 || rowCount > kMaxRows)
        invalidValue("Rows", rowCount);
    if (colCount < 0 || colCount > kMaxCols)
        invalidValue("Cols", colCount);
    // Multiplied in 64 bits: the largest counts that pass the two tests above give 10,000,000,000,
    // which overflows an int.
    if (qint64(rowCount) * colCount > kMaxCells)
        invalidValue("Rows x Cols", rowCount);
}

void GridModel::notify(int what)
{
    // The revision moves before the signal goes out, so a listener that compares it already sees
    // its cache as stale. Cursor, scroll, edit and geometry changes leave it alone. Directly
    // connected listeners run inside this call, so callers finish their changes first.
    if (what & (Content | Structure | Format))
        ++revision_;
    emit changed(what);
}

// ---------------------------------------------------------------- shape

void GridModel::setRows(int count)
{
    checkShape(count, cols());
    if (count == rows())
        return;
    // The edited row may be about to go, so the editor closes without writing while its cell still
    // exists. Growing the grid closes it too.
    if (editing_)
        cancelEdit();
    const int oldCount = rows();
    rows_.resize(size_t(count));
    // A new row starts with no cells at all, and indexing by column relies on each row holding one
    // per column. Growing from 5 to 8 rows fills rows 5, 6 and 7; when shrinking the loop does not
    // run.
    for (int r = oldCount; r < count; ++r)
        rows_[size_t(r)].cells.resize(cols_.size());
    fixedRows_ = std::min(fixedRows_, count);
    clampCursor();
    clampScroll();
    notify(Structure | Content | Cursor | Scroll);
}

void GridModel::setCols(int count)
{
    checkShape(rows(), count);
    if (count == cols())
        return;
    if (editing_)
        cancelEdit();
    // Column settings and the cells of each row are resized together, so that a column number that
    // passes checkCol is valid in both.
    cols_.resize(size_t(count));
    for (auto& r : rows_)
        r.cells.resize(size_t(count));
    fixedCols_ = std::min(fixedCols_, count);
    clampCursor();
    clampScroll();
    notify(Structure | Content | Cursor | Scroll);
}

void GridModel::setFixedRows(int count)
{
    // Checked here as well, since setRows sees the count only when it exceeds the present rows.
    if (count < 0 || count > kMaxRows)
        invalidValue("FixedRows", count);
    // Growing comes first: if setRows refuses the shape, FixedRows is still unchanged. Listeners
    // then get two signals, the first while FixedRows has its old value.
    if (count > rows())
        setRows(count);
    fixedRows_ = count;
    clampCursor();
    clampScroll();
    notify(Structure | Format | Scroll);
}

void GridModel::setFixedCols(int count)
{
    if (count < 0 || count > kMaxCols)
        invalidValue("FixedCols", count);
    if (count > cols())
        setCols(count);
    fixedCols_ = count;
    clampCursor();
    clampScroll();
    notify(Structure | Format | Scroll);
}

// ---------------------------------------------------------------- texts

QString GridModel::textMatrix(int row, int col) const
{
    checkRow(row, "TextMatrix");
    checkCol(col, "TextMatrix");
    return rows_[size_t(row)].cells[size_t(col)].text;
}

void GridModel::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row, "TextMatrix");
    checkCol(col, "TextMatrix");
    // Code that writes the cell under an open editor takes the cell over: the editor
    // closes without writing, so it cannot later put its own text back.
    if (editing_ && row == editRow_ && col == editCol_)
        cancelEdit();
    QString& cell = rows_[size_t(row)].cells[size_t(col)].text;
    // Writing the same text sends no signal and keeps the revision, but an editor open on the cell
    // has been closed by now all the same.
    if (cell == text)
        return;
    cell = text;
    notify(Content);
}

QString GridModel::text() const
{
    return textMatrix(row_, col_);
}

void GridModel::setText(const QString& text)
{
    checkRow(row_, "Text");
    checkCol(col_, "Text");
    if (fillStyle_ == FillStyle::Single) {
        setTextMatrix(row_, col_, text);
        return;
    }
    // Each cell goes through setTextMatrix, so each one that changes signals on its own: a
    // selection of 3 by 2 cells can send six signals.
    const CellRange sel = getSelection();
    for (int r = sel.top; r <= sel.bottom; ++r)
        for (int c = sel.left; c <= sel.right; ++c)
            setTextMatrix(r, c, text);
}

void GridModel::clear(ClearWhere where, ClearWhat what)
{
    // With no rows or columns the last index is -1, so the loops below do nothing.
    CellRange range{0, 0, rows() - 1, cols() - 1};
    if (where == ClearWhere::Selection) {
        // With no cursor there is no selection to clear; this returns quietly where setText would
        // throw.
        if (row_ < 0 || col_ < 0)
            return;
        range = getSelection();
    }
    // Each flag rules out only the opposite choice, so Everything sets both.
    const bool clearText = what != ClearWhat::Formatting;
    const bool clearFormat = what != ClearWhat::Data;
    // An editor left open over a cleared cell could later write its text back. It closes even when
    // only formatting is cleared, but stays open on a fixed cell that a Scrollable clear skips.
    if (editing_ && range.contains(editRow_, editCol_)
        && !(where == ClearWhere::Scrollable && isFixedCell(editRow_, editCol_)))
        cancelEdit();
    for (int r = range.top; r <= range.bottom; ++r) {
        for (int c = range.left; c <= range.right; ++c) {
            if (where == ClearWhere::Scrollable && isFixedCell(r, c))
                continue;
            Cell& cell = rows_[size_t(r)].cells[size_t(c)];
            if (clearText) {
                cell.text.clear();
                cell.check = CheckState::None;
            }
            // Without a format of its own the cell falls back to its column's alignment and the
            // grid's colours.
            if (clearFormat)
                cell.format.reset();
        }
    }
    // One signal covers the whole range, sent even when the cells were already empty.
    notify(Content | Format);
}

// ---------------------------------------------------------------- sizes

int GridModel::colWidth(int col) const
{
    checkCol(col, "ColWidth");
    const int stored = cols_[size_t(col)].width;
    // The default replaces a stored -1 first, then the minimum applies: with a minimum of 500, a
    // stored 200 gives 500 and a stored -1 gives 1100.
    return std::max(stored < 0 ? kDefaultColWidth : stored, colWidthMin_);
}

void GridModel::setColWidth(int col, int twips)
{
    checkCol(col, "ColWidth");
    checkSize(twips, "ColWidth");
    // Stored as given, not raised to the minimum, so lowering ColWidthMin later brings the smaller
    // width back.
    cols_[size_t(col)].width = twips;
    clampScroll();
    notify(Structure | Scroll);
}

int GridModel::rowHeight(int row) const
{
    checkRow(row, "RowHeight");
    const int stored = rows_[size_t(row)].height;
    return std::max(stored < 0 ? kDefaultRowHeight : stored, rowHeightMin_);
}

void GridModel::setRowHeight(int row, int twips)
{
    checkRow(row, "RowHeight");
    checkSize(twips, "RowHeight");
    // Nothing changes: the scroll position needs no new look over every row (a sheet of
    // mostly hidden rows sets them in a loop).
    if (rows_[size_t(row)].height == twips)
        return;
    rows_[size_t(row)].height = twips;
    clampScroll();
    notify(Structure | Scroll);
}

void GridModel::setColWidthMin(int twips)
{
    // A minimum has no default marker, so -1 is refused here; 0 switches the minimum off.
    if (twips < 0 || twips > kMaxSizeTwips)
        invalidValue("ColWidthMin", twips);
    colWidthMin_ = twips;
    clampScroll();
    notify(Structure | Scroll);
}

void GridModel::setRowHeightMin(int twips)
{
    if (twips < 0 || twips > kMaxSizeTwips)
        invalidValue("RowHeightMin", twips);
    rowHeightMin_ = twips;
    clampScroll();
    notify(Structure | Scroll);
}

bool GridModel::colHidden(int col) const
{
    checkCol(col, "ColHidden");
    return cols_[size_t(col)].hidden;
}

void GridModel::setColHidden(int col, bool hidden)
{
    checkCol(col, "ColHidden");
    if (cols_[size_t(col)].hidden == hidden)
        return;
    // The width is kept apart from this flag, so showing the column again restores its former
    // size.
    cols_[size_t(col)].hidden = hidden;
    clampScroll();
    notify(Structure | Scroll);
}

bool GridModel::rowHidden(int row) const
{
    checkRow(row, "RowHidden");
    return rows_[size_t(row)].hidden;
}

void GridModel::setRowHidden(int row, bool hidden)
{
    checkRow(row, "RowHidden");
    if (rows_[size_t(row)].hidden == hidden)
        return;
    rows_[size_t(row)].hidden = hidden;
    clampScroll();
    notify(Structure | Scroll);
}

QVariant GridModel::rowData(int row) const
{
    checkRow(row, "RowData");
    return rows_[size_t(row)].data;
}

void GridModel::setRowData(int row, const QVariant& data)
{
    checkRow(row, "RowData");
    // No signal and no new revision: a cache that depends on RowData cannot learn of this change
    // from either.
    rows_[size_t(row)].data = data;
}

bool GridModel::rowShown(int row) const
{
    // Tests the height after the minimum is applied: a row set to height 0 still counts as shown
    // while RowHeightMin is 200.
    return !rowHidden(row) && rowHeight(row) > 0;
}

bool GridModel::colShown(int col) const
{
    return !colHidden(col) && colWidth(col) > 0;
}

int GridModel::rowHeightPixels(int row) const
{
    return rowShown(row) ? twipsToPixels(rowHeight(row)) : 0;
}

int GridModel::colWidthPixels(int col) const
{
    return colShown(col) ? twipsToPixels(colWidth(col)) : 0;
}

// ---------------------------------------------------------------- alignment and cell formats

namespace {
void checkAlignment(int alignment, const char* what)
{
    if (alignment < int(Alignment::LeftTop) || alignment > int(Alignment::General))
        invalidValue(what, alignment);
}
} // namespace

int GridModel::colAlignment(int col) const
{
    checkCol(col, "ColAlignment");
    return cols_[size_t(col)].alignment;
}

void GridModel::setColAlignment(int col, int alignment)
{
    checkCol(col, "ColAlignment");
    checkAlignment(alignment, "ColAlignment");
    cols_[size_t(col)].alignment = alignment;
    notify(Format);
}

void GridModel::setFillStyle(int style)
{
    // Tested as a number before the cast, because the methods that use the style treat whatever is
    // not Single as Repeat.
    if (style != int(FillStyle::Single) && style != int(FillStyle::Repeat))
        invalidValue("FillStyle", style);
    fillStyle_ = FillStyle(style);
}

GridModel::CellFormat& GridModel::formatOf(int row, int col)
{
    // Formats are created on first write, so a plain cell carries just a null pointer. Callers
    // check the indexes beforehand; code that only reads uses formatAt, which creates nothing and
    // may return null.
    auto& format = rows_[size_t(row)].cells[size_t(col)].format;
    if (!format)
        format = std::make_unique<CellFormat>();
    return *format;
}

const GridModel::CellFormat* GridModel::formatAt(int row, int col) const
{
    return rows_[size_t(row)].cells[size_t(col)].format.get();
}

// Runs apply on the format of the current cell, or of each selected cell under Repeat, then
// signals once for them all. The template's body is here, so its callers must be in this file too.
template <typename F>
void GridModel::forFillCells(F apply)
{
    checkRow(row_, "Cell");
    checkCol(col_, "Cell");
    if (fillStyle_ == FillStyle::Single) {
        apply(formatOf(row_, col_));
    } else {
        const CellRange sel = getSelection();
        for (int r = sel.top; r <= sel.bottom; ++r)
            for (int c = sel.left; c <= sel.right; ++c)
                apply(formatOf(r, c));
    }
    notify(Format);
}

int GridModel::cellAlignment() const
{
    return cellAlignmentAt(row_, col_);
}

void GridModel::setCellAlignment(int alignment)
{
    checkAlignment(alignment, "CellAlignment");
    forFillCells([alignment](CellFormat& f) { f.alignment = alignment; });
}

int GridModel::cellAlignmentAt(int row, int col) const
{
    checkRow(row, "CellAlignment");
    checkCol(col, "CellAlignment");
    const CellFormat* f = formatAt(row, col);
    // A format may exist for a colour or font alone; its alignment is then still -1 and the
    // column's applies.
    return f && f->alignment >= 0 ? f->alignment : cols_[size_t(col)].alignment;
}

VbColor GridModel::cellBackColor() const
{
    return cellBackColorAt(row_, col_);
}

void GridModel::setCellBackColor(VbColor color)
{
    // The flag is needed because 0 is also a real colour, black. cellBackColorAt returns 0 in both
    // cases, and hasCellBackColor tells them apart.
    forFillCells([color](CellFormat& f) { f.hasBack = true; f.back = color; });
}

void GridModel::setCellBackColor(int row1, int col1, int row2, int col2, VbColor color)
{
    // All corners are checked before the first cell is painted, so a bad one leaves no
    // half-painted block. They may come in either order: rows 5 and 2 paint rows 2 to 5. FillStyle
    // and the cursor play no part.
    checkRow(row1, "Cell");
    checkRow(row2, "Cell");
    checkCol(col1, "Cell");
    checkCol(col2, "Cell");
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
            CellFormat& f = formatOf(r, c);
            f.hasBack = true;
            f.back = color;
        }
    notify(Format);
}

VbColor GridModel::cellBackColorAt(int row, int col) const
{
    checkRow(row, "CellBackColor");
    checkCol(col, "CellBackColor");
    const CellFormat* f = formatAt(row, col);
    return f && f->hasBack ? f->back : 0;
}

bool GridModel::hasCellBackColor(int row, int col) const
{
    checkRow(row, "CellBackColor");
    checkCol(col, "CellBackColor");
    const CellFormat* f = formatAt(row, col);
    return f && f->hasBack;
}

VbColor GridModel::cellForeColor() const
{
    return cellForeColorAt(row_, col_);
}

void GridModel::setCellForeColor(VbColor color)
{
    forFillCells([color](CellFormat& f) { f.hasFore = true; f.fore = color; });
}

VbColor GridModel::cellForeColorAt(int row, int col) const
{
    checkRow(row, "CellForeColor");
    checkCol(col, "CellForeColor");
    const CellFormat* f = formatAt(row, col);
    return f && f->hasFore ? f->fore : 0;
}

bool GridModel::hasCellForeColor(int row, int col) const
{
    checkRow(row, "CellForeColor");
    checkCol(col, "CellForeColor");
    const CellFormat* f = formatAt(row, col);
    return f && f->hasFore;
}

QString GridModel::cellFontName() const
{
    return cellFontNameAt(row_, col_);
}

void GridModel::setCellFontName(const QString& name)
{
    // Capturing name by reference is fine because forFillCells runs the lambda before it returns.
    // An empty name gives the cell the grid's font again.
    forFillCells([&name](CellFormat& f) { f.fontName = name; });
}

QString GridModel::cellFontNameAt(int row, int col) const
{
    checkRow(row, "CellFontName");
    checkCol(col, "CellFontName");
    const CellFormat* f = formatAt(row, col);
    return f ? f->fontName : QString();
}

void GridModel::setWordWrap(bool on)
{
    wordWrap_ = on;
    notify(Format);
}

// ---------------------------------------------------------------- colours

#define Q40_GRID_COLOR_SETTER(name, member) \
    void GridModel::name(VbColor c)         \
    {                                       \
        member = c;                         \
        notify(Format);                     \
    }
// These setters do not compare with the old colour, so setting the same one again still signals
// and moves the revision.
Q40_GRID_COLOR_SETTER(setBackColor, backColor_)
Q40_GRID_COLOR_SETTER(setForeColor, foreColor_)
Q40_GRID_COLOR_SETTER(setBackColorFixed, backColorFixed_)
Q40_GRID_COLOR_SETTER(setForeColorFixed, foreColorFixed_)
Q40_GRID_COLOR_SETTER(setBackColorAlternate, backColorAlternate_)
Q40_GRID_COLOR_SETTER(setBackColorSel, backColorSel_)
Q40_GRID_COLOR_SETTER(setForeColorSel, foreColorSel_)
Q40_GRID_COLOR_SETTER(setGridColor, gridColor_)
Q40_GRID_COLOR_SETTER(setGridColorFixed, gridColorFixed_)
#undef Q40_GRID_COLOR_SETTER

VbColor GridModel::effectiveBackColor(int row, int col) const
{
    // A cell's own colour wins even in the fixed area; fixed cells come next, and alternation
    // concerns only the rest.
    if (hasCellBackColor(row, col))
        return cellBackColorAt(row, col);
    if (isFixedCell(row, col))
        return backColorFixed_;
    // Counted from the first row below the fixed ones: with FixedRows 2, row 2 gives 0 and takes
    // BackColor, row 3 gives 1 and takes the alternate. Hidden rows count as well, so hiding one
    // can leave two neighbours in the same colour.
    return (row - fixedRows_) % 2 == 1 ? backColorAlternate_ : backColor_;
}

VbColor GridModel::effectiveForeColor(int row, int col) const
{
    if (hasCellForeColor(row, col))
        return cellForeColorAt(row, col);
    return isFixedCell(row, col) ? foreColorFixed_ : foreColor_;
}

// ---------------------------------------------------------------- merging

void GridModel::setMergeCells(int mode)
{
    if (mode < 0 || mode > 9)
        invalidValue("MergeCells", mode);
    // The number is kept as given, so mergeCells returns 9 after 9 was set, while mergeMode
    // reports Free for it.
    mergeCells_ = mode;
    notify(Format);
}

MergeMode GridModel::mergeMode() const
{
    return mergeCells_ > int(MergeMode::Spill) ? MergeMode::Free : MergeMode(mergeCells_);
}

bool GridModel::mergeCol(int col) const
{
    checkCol(col, "MergeCol");
    return cols_[size_t(col)].merge;
}

void GridModel::setMergeCol(int col, bool merge)
{
    checkCol(col, "MergeCol");
    cols_[size_t(col)].merge = merge;
    notify(Format);
}

bool GridModel::mergeRow(int row) const
{
    checkRow(row, "MergeRow");
    return rows_[size_t(row)].merge;
}

void GridModel::setMergeRow(int row, bool merge)
{
    checkRow(row, "MergeRow");
    rows_[size_t(row)].merge = merge;
    notify(Format);
}

// ---------------------------------------------------------------- as a control on a window

void GridModel::setRedraw(bool on)
{
    // A plain switch, not a counter: after two calls with false, a single true turns drawing on.
    if (redraw_ == on)
        return;
    // The model itself goes on signalling each change while this is off; holding back the painting
    // is left to whoever listens.
    redraw_ = on;
    // Turning drawing back on repaints everything that changed meanwhile.
    notify(on ? (Redraw | Content | Structure | Format | Cursor | Scroll) : Redraw);
}

void GridModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    // Hiding keeps what the user typed, unlike reshaping the grid, which drops it. The commit
    // comes first, so an after-edit handler still finds the grid visible.
    if (!on && editing_)
        commitEdit();
    visible_ = on;
    notify(Visibility);
}

// Each setter shares checkSize, so positions below -1 are refused just as sizes are. Geometry
// alone does not move the revision, so caches over the cells stay valid when the grid is moved or
// resized.
#define Q40_GRID_GEOMETRY_SETTER(name, member, label) \
    void GridModel::name(int twips)                   \
    {                                                 \
        checkSize(twips, label);                      \
        member = twips;                               \
        notify(Geometry);                             \
    }
Q40_GRID_GEOMETRY_SETTER(setLeft, left_, "Left")
Q40_GRID_GEOMETRY_SETTER(setTop, top_, "Top")
Q40_GRID_GEOMETRY_SETTER(setWidth, width_, "Width")
Q40_GRID_GEOMETRY_SETTER(setHeight, height_, "Height")
#undef Q40_GRID_GEOMETRY_SETTER

} // namespace q40
