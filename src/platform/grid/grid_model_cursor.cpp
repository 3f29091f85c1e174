// Cursor, selection, scrolling and the row search of the grid model.
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"
#include <algorithm>

namespace q40 {

// ---------------------------------------------------------------- cursor and selection

void GridModel::clampCursor()
{
    // An empty grid has no current cell, marked by -1 in all four fields; toggleCheck, editCell
    // and typeKey test for it before touching a cell.
    if (rows() == 0 || cols() == 0) {
        row_ = col_ = rowSel_ = colSel_ = -1;
        return;
    }
    // A negative index goes to the first data index, or to the last index if all are fixed; one
    // past the end goes to the last. With 2 fixed rows of 10, -1 gives 2 and 12 gives 9.
    auto fit = [](int value, int first, int count) {
        if (value < 0)
            return first < count ? first : count - 1;
        return std::min(value, count - 1);
    };
    // The cursor is fitted before the selection end, because a negative selection end falls back
    // to the cursor's new value.
    row_ = fit(row_, fixedRows_, rows());
    rowSel_ = fit(rowSel_, row_, rows());
    col_ = fit(col_, fixedCols_, cols());
    colSel_ = fit(colSel_, col_, cols());
}

void GridModel::moveCursorFromCode(int row, int col, int rowSel, int colSel, bool always)
{
    const bool moved = row != row_ || col != col_;
    // Without a move, setRow and setCol change only the selection: an open edit stays open and no
    // enter event fires. The select calls pass always, so they end the edit and enter the cell
    // again even in place.
    if (!moved && !always) {
        if (rowSel_ != rowSel || colSel_ != colSel) {
            rowSel_ = rowSel;
            colSel_ = colSel;
            notify(Cursor);
        }
        return;
    }
    // The open edit ends while the cursor still stands on the edited cell, so that its
    // after-edit rule works on that cell; then the cursor moves and the new cell is entered.
    if (editing_)
        commitEdit();
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    notify(Cursor);
    // The event comes last, so that its handler sees the cursor and the selection already
    // complete.
    fireEnterCell();
}

void GridModel::setRow(int row)
{
    checkRow(row, "Row");
    // The selection shrinks to the new cursor cell, even when the row stays the same: with the
    // cursor in column 2 and the selection reaching column 4, only column 2 stays selected.
    moveCursorFromCode(row, col_, row, col_, false);
}

void GridModel::setCol(int col)
{
    checkCol(col, "Col");
    moveCursorFromCode(row_, col, row_, col, false);
}

void GridModel::setRowSel(int row)
{
    checkRow(row, "RowSel");
    // Only the far end of the selection moves; the cursor cell stays, so no enter event is due.
    rowSel_ = row;
    notify(Cursor);
}

void GridModel::setColSel(int col)
{
    checkCol(col, "ColSel");
    colSel_ = col;
    notify(Cursor);
}

void GridModel::select(int row, int col)
{
    checkRow(row, "Select");
    checkCol(col, "Select");
    moveCursorFromCode(row, col, row, col, true);
}

void GridModel::select(int row1, int col1, int row2, int col2)
{
    checkRow(row1, "Select");
    checkCol(col1, "Select");
    checkRow(row2, "Select");
    checkCol(col2, "Select");
    // The first corner becomes the cursor and the second the selection end. They are stored
    // unsorted, and getSelection puts them in order.
    moveCursorFromCode(row1, col1, row2, col2, true);
}

CellRange GridModel::getSelection() const
{
    return CellRange{std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
                     std::max(col_, colSel_)};
}

void GridModel::userMoveCursor(int row, int col, bool extend)
{
    checkRow(row, "Row");
    checkCol(col, "Col");
    // The edit ends before the cursor moves, so the after-edit handler still finds the cursor on
    // the old cell. Unlike a move from code, this happens even if the target is the current cell.
    if (editing_)
        commitEdit();
    // Extending keeps the cursor as the anchor and moves only the selection end, so no cell is
    // entered.
    if (extend) {
        rowSel_ = row;
        colSel_ = col;
        notify(Cursor);
        showCell(row, col);
        return;
    }
    // Compared after the commit, since the after-edit handler may have moved the cursor itself.
    const bool moved = row != row_ || col != col_;
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    notify(Cursor);
    showCell(row, col);
    if (moved)
        fireEnterCell();
}

// ---------------------------------------------------------------- scrolling

void GridModel::setViewportPixels(int width, int height)
{
    width = std::max(0, width);
    height = std::max(0, height);
    if (width == viewportWidth_ && height == viewportHeight_)
        return;
    viewportWidth_ = width;
    viewportHeight_ = height;
    // A larger area lets the last page start earlier, so the old scroll position may now lie
    // beyond it.
    clampScroll();
    notify(Scroll);
}

int GridModel::fixedRowsHeightPixels() const
{
    int sum = 0;
    for (int r = 0; r < fixedRows_; ++r)
        sum += rowHeightPixels(r);
    return sum;
}

int GridModel::fixedColsWidthPixels() const
{
    int sum = 0;
    for (int c = 0; c < fixedCols_; ++c)
        sum += colWidthPixels(c);
    return sum;
}

namespace {
// The smallest first index from which the items up to `last` fit into `room` pixels, moved
// on to a shown item. Used for the last page and for scrolling an item into view.
template <typename SizeOf, typename Shown>
int firstThatFits(int first, int last, int room, SizeOf sizeOf, Shown shown)
{
    int start = last + 1;
    int sum = 0;
    for (int i = last; i >= first; --i) {
        const int size = sizeOf(i);
        // The last item is taken even if it alone exceeds the room, so there is always a result.
        // With items of 20 pixels, room 50 and last 9, items 9 and 8 make 40 and item 7 would make
        // 60, so the start is 8.
        if (sum + size > room && start <= last)
            break;
        sum += size;
        start = i;
    }
    // This holds only when the range was empty; the final max then returns `first`.
    if (start > last)
        start = last;
    // The move past hidden items stops at `last`, even if that one is hidden too.
    while (start < last && !shown(start))
        ++start;
    return std::max(start, first);
}
} // namespace

int GridModel::maxTopRow() const
{
    if (rows() <= fixedRows_)
        return fixedRows_;
    // Fixed rows do not scroll and take their height from the page. If they fill the whole area
    // the room is 0, and the last row still comes out as a possible top row.
    const int room = std::max(0, viewportHeight_ - fixedRowsHeightPixels());
    return firstThatFits(fixedRows_, rows() - 1, room, [this](int r) { return rowHeightPixels(r); }, [this](int r) { return rowShown(r); });
}

int GridModel::maxLeftCol() const
{
    if (cols() <= fixedCols_)
        return fixedCols_;
    const int room = std::max(0, viewportWidth_ - fixedColsWidthPixels());
    return firstThatFits(fixedCols_, cols() - 1, room, [this](int c) { return colWidthPixels(c); }, [this](int c) { return colShown(c); });
}

void GridModel::clampScroll()
{
    auto clamp = [](int value, int first, int last, auto shown) {
        // std::clamp needs its upper bound not to be below the lower one, hence the inner max.
        value = std::clamp(value, first, std::max(first, last));
        while (value < last && !shown(value))
            ++value;
        return value;
    };
    // Scrolled to the start, the clamp comes to the first shown item from there (the last page
    // starts at a shown item or at the last one), so the last page need not be found: a fill
    // that shows and hides rows one by one would look over the whole grid at every step.
    auto firstShown = [](int first, int last, auto shown) {
        int value = first;
        while (value < last && !shown(value))
            ++value;
        return value;
    };
    const auto rowIsShown = [this](int r) { return rowShown(r); };
    const auto colIsShown = [this](int c) { return colShown(c); };
    // With no data rows the top row rests at fixedRows_, which can equal rows(); loops starting
    // from it then end at once.
    if (rows() <= fixedRows_)
        topRow_ = fixedRows_;
    else if (topRow_ <= fixedRows_)
        topRow_ = firstShown(fixedRows_, rows() - 1, rowIsShown);
    else
        topRow_ = clamp(topRow_, fixedRows_, maxTopRow(), rowIsShown);
    if (cols() <= fixedCols_)
        leftCol_ = fixedCols_;
    else if (leftCol_ <= fixedCols_)
        leftCol_ = firstShown(fixedCols_, cols() - 1, colIsShown);
    else
        leftCol_ = clamp(leftCol_, fixedCols_, maxLeftCol(), colIsShown);
}

void GridModel::setTopRow(int row)
{
    checkRow(row, "TopRow");
    const int before = topRow_;
    topRow_ = row;
    clampScroll();
    // The clamped result is compared, not the request: asking for row 90 while already standing on
    // a last page that starts at 80 notifies nobody.
    if (topRow_ != before)
        notify(Scroll);
}

void GridModel::setLeftCol(int col)
{
    checkCol(col, "LeftCol");
    const int before = leftCol_;
    leftCol_ = col;
    clampScroll();
    if (leftCol_ != before)
        notify(Scroll);
}

bool GridModel::rowIsVisible(int row) const
{
    checkRow(row, "RowIsVisible");
    if (!rowShown(row))
        return false;
    if (row < fixedRows_) {
        int y = 0;
        for (int r = 0; r < row; ++r)
            y += rowHeightPixels(r);
        // A fixed row counts as visible once its top edge is inside the area, even if it is cut
        // off below; a scrolled row has to fit whole.
        return y < viewportHeight_;
    }
    if (row < topRow_)
        return false;
    int above = 0;
    for (int r = topRow_; r < row; ++r)
        above += rowHeightPixels(r);
    // With 20 pixels of fixed rows, rows of 20 and a height of 100, a row with 60 above it ends
    // exactly at 100 and is visible; the next one is not.
    const int y = fixedRowsHeightPixels() + above;
    // The first row under the fixed ones counts as visible even when it is taller than the area.
    return y + rowHeightPixels(row) <= viewportHeight_ || above == 0;
}

bool GridModel::colIsVisible(int col) const
{
    checkCol(col, "ColIsVisible");
    if (!colShown(col))
        return false;
    if (col < fixedCols_) {
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += colWidthPixels(c);
        // The same rule as for fixed rows: the left edge inside the area is enough.
        return x < viewportWidth_;
    }
    if (col < leftCol_)
        return false;
    int before = 0;
    for (int c = leftCol_; c < col; ++c)
        before += colWidthPixels(c);
    const int x = fixedColsWidthPixels() + before;
    // The first scrolled column counts as visible even when it is wider than the area, as the top
    // row does.
    return x + colWidthPixels(col) <= viewportWidth_ || before == 0;
}

int GridModel::bottomRow() const
{
    int last = -1;
    for (int r = topRow_; r < rows(); ++r) {
        // A hidden row must not end the search, since shown rows may follow it; the first shown
        // row that does not fit does end it.
        if (!rowShown(r))
            continue;
        if (!rowIsVisible(r))
            break;
        last = r;
    }
    return last < 0 ? topRow_ : last;
}

void GridModel::showCell(int row, int col)
{
    checkRow(row, "ShowCell");
    checkCol(col, "ShowCell");
    const int topBefore = topRow_;
    const int leftBefore = leftCol_;
    // Fixed rows never scroll, hidden rows have no place to scroll to, and a row already in view
    // leaves the grid where it is.
    if (row >= fixedRows_ && rowShown(row) && !rowIsVisible(row)) {
        if (row < topRow_) {
            topRow_ = row;
        } else {
            const int room = std::max(0, viewportHeight_ - fixedRowsHeightPixels());
            // A row below the view becomes the last one on the page, not the first: with rows of
            // 20 pixels and room for 100, showing row 30 puts row 26 on top.
            topRow_ = firstThatFits(fixedRows_, row, room, [this](int r) { return rowHeightPixels(r); }, [this](int r) { return rowShown(r); });
        }
        clampScroll();
    }
    if (col >= fixedCols_ && colShown(col) && !colIsVisible(col)) {
        if (col < leftCol_) {
            leftCol_ = col;
        } else {
            const int room = std::max(0, viewportWidth_ - fixedColsWidthPixels());
            leftCol_ = firstThatFits(fixedCols_, col, room, [this](int c) { return colWidthPixels(c); }, [this](int c) { return colShown(c); });
        }
        clampScroll();
    }
    // Both directions are settled first, so a diagonal jump gives one scroll notification.
    if (topRow_ != topBefore || leftCol_ != leftBefore)
        notify(Scroll);
}

int GridModel::findRow(const QString& text, int col, int startRow, bool caseSensitive, bool fullMatch) const
{
    checkCol(col, "FindRow");
    // A negative start means the first data row, while an explicit start may lie in the fixed
    // rows. A start past the end finds nothing and gives -1.
    const int start = startRow < 0 ? fixedRows_ : startRow;
    const QString needle = text.trimmed();
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r = start; r < rows(); ++r) {
        if (!rowShown(r))
            continue;
        const QString cell = rows_[size_t(r)].cells[size_t(col)].text.trimmed();
        // Both sides are trimmed. Empty search text is contained in every cell, so it finds the
        // first shown row, or with a full match the first blank cell.
        if (fullMatch ? cell.compare(needle, cs) == 0 : cell.contains(needle, cs))
            return r;
    }
    return -1;
}

// ---------------------------------------------------------------- navigation

void GridModel::navigate(Nav nav, bool extend)
{
    if (rows() <= fixedRows_ || cols() <= fixedCols_)
        return;
    // The search leaves out `from` itself, so starting one before the first or one past the last
    // data row finds the outermost shown row. -1 means there is none that way.
    auto nextShownRow = [this](int from, int step) {
        for (int r = from + step; r >= fixedRows_ && r < rows(); r += step)
            if (rowShown(r))
                return r;
        return -1;
    };
    auto nextShownCol = [this](int from, int step) {
        for (int c = from + step; c >= fixedCols_ && c < cols(); c += step)
            if (colShown(c))
                return c;
        return -1;
    };
    const int firstRow = nextShownRow(fixedRows_ - 1, 1);
    const int lastRow = nextShownRow(rows(), -1);
    const int firstCol = nextShownCol(fixedCols_ - 1, 1);
    const int lastCol = nextShownCol(cols(), -1);
    // When all data rows or all data columns are hidden there is no cell to move to.
    if (firstRow < 0 || firstCol < 0)
        return;

    // An extending move continues from the selection end, so that repeated steps keep growing the
    // selection.
    int r = extend ? rowSel_ : row_;
    int c = extend ? colSel_ : col_;
    // From a fixed cell (code may leave the cursor there) any move starts at the first data cell.
    if (r < fixedRows_ || c < fixedCols_ || r < 0 || c < 0) {
        // The extend flag is dropped here, so that no selection grows out of a title cell.
        userMoveCursor(firstRow, firstCol, false);
        return;
    }
    // At the edge of the grid nothing is found and the position stays.
    auto step = [](int found, int current) { return found < 0 ? current : found; };
    int pageRows = 0;
    for (int k = topRow_; k < rows(); ++k)
        if (rowShown(k) && rowIsVisible(k))
            ++pageRows;
    // A page is at least one row, so the page keys still move when no row counts as visible.
    pageRows = std::max(1, pageRows);

    switch (nav) {
    case Nav::Up: r = step(nextShownRow(r, -1), r); break;
    case Nav::Down: r = step(nextShownRow(r, 1), r); break;
    case Nav::Left: c = step(nextShownCol(c, -1), c); break;
    case Nav::Right: c = step(nextShownCol(c, 1), c); break;
    case Nav::PageUp:
    case Nav::PageDown: {
        const int dir = nav == Nav::PageUp ? -1 : 1;
        // Stepping over shown rows one at a time keeps hidden rows out of the count and stops at
        // the edge. With pages of 5 and rows up to 9 all shown, row 2 goes to 7 and then to 9.
        for (int k = 0; k < pageRows; ++k)
            r = step(nextShownRow(r, dir), r);
        break;
    }
    case Nav::Home: c = firstCol; break;
    case Nav::End: c = lastCol; break;
    case Nav::FirstRow:
        r = firstRow;
        c = firstCol;
        break;
    case Nav::LastRow:
        r = lastRow;
        c = lastCol;
        break;
    // Moves in reading order, from the last shown column to the first one of the next shown row;
    // on the very last cell it stays.
    case Nav::Next: {
        const int right = nextShownCol(c, 1);
        if (right >= 0) {
            c = right;
        } else if (const int down = nextShownRow(r, 1); down >= 0) {
            r = down;
            c = firstCol;
        }
        break;
    }
    // The mirror of Next: from the first shown column it goes to the last one of the shown row
    // above.
    case Nav::Previous: {
        const int left = nextShownCol(c, -1);
        if (left >= 0) {
            c = left;
        } else if (const int up = nextShownRow(r, -1); up >= 0) {
            r = up;
            c = lastCol;
        }
        break;
    }
    }
    // Called even if the position did not change, so a key pressed at the edge still ends an open
    // edit.
    userMoveCursor(r, c, extend);
}

} // namespace q40
