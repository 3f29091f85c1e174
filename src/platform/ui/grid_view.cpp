// GridView: layout, painting and scrolling. Keys, mouse and the editor are in grid_view_input.cpp.
#include "platform/ui/grid_view.h"
#include "platform/grid/sort_keys.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/vb_color.h"
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QToolButton>

namespace q40 {

// One of up to four areas that paintEvent draws separately. The row and column numbers are the
// model's, while the clip is in viewport pixels and cuts off scrolled cells where they slide under
// the titles.
struct GridView::Band {
    int firstRow, lastRow;   // inclusive; lastRow < firstRow for none
    int firstCol, lastCol;
    QRect clip;
};

// The model's signal reports later changes only, so the constructor ends by taking over the
// visibility, geometry and scroll position that the model already has.
GridView::GridView(GridModel* model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model), merges_(*model)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setMouseTracking(false);
    connect(model_, &GridModel::changed, this, &GridView::onModelChanged);
    // The bar's value is a row number, not a pixel offset. The flag tells a user's scroll from
    // syncScrollBars setting the bar, which must not be sent back to the model.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncingScrollBars_ && value >= 0 && value < model_->rows())
            runGuarded("grid scroll", [&] { model_->setTopRow(value); });
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!syncingScrollBars_ && value >= 0 && value < model_->cols())
            runGuarded("grid scroll", [&] { model_->setLeftCol(value); });
    });
    // Only hiding is done here: a new view is shown by its parent or by whoever opens it.
    if (!model_->visible())
        hide();
    applyGeometry();
    syncScrollBars();
}

GridView::~GridView() = default;

QSize GridView::sizeHint() const
{
    return QSize(400, 300);
}

// ---------------------------------------------------------------- positions

void GridView::rebuildPositions() const
{
    // Positions are rebuilt on demand, so a run of structure changes costs one rebuild at the next
    // question about a position.
    if (!positionsDirty_)
        return;
    // Running sums of the widths, with one entry more than there are columns so that the last one
    // has a right edge too. Widths 50, 0 and 30 give 0, 50, 50, 80; a column without width has two
    // equal edges.
    colX_.assign(size_t(model_->cols()) + 1, 0);
    for (int c = 0; c < model_->cols(); ++c)
        colX_[size_t(c) + 1] = colX_[size_t(c)] + model_->colWidthPixels(c);
    rowY_.assign(size_t(model_->rows()) + 1, 0);
    for (int r = 0; r < model_->rows(); ++r)
        rowY_[size_t(r) + 1] = rowY_[size_t(r)] + model_->rowHeightPixels(r);
    positionsDirty_ = false;
}

// Left edge of a column in viewport pixels. Fixed columns stay put, and the others are shifted so
// that the model's left column starts where the fixed ones end. With columns of 40, one of them
// fixed and left column 3, column 3 lies at 40 + 120 - 120 = 40 and column 2 at 0, under the fixed
// column.
int GridView::xOf(int col) const
{
    rebuildPositions();
    const int fixed = model_->fixedCols();
    if (col < fixed)
        return colX_[size_t(col)];
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    const int left = std::clamp(model_->leftCol(), fixed, std::max(fixed, model_->cols()));
    return colX_[size_t(fixed)] + colX_[size_t(col)] - colX_[size_t(left)];
}

int GridView::yOf(int row) const
{
    rebuildPositions();
    const int fixed = model_->fixedRows();
    if (row < fixed)
        return rowY_[size_t(row)];
    const int top = std::clamp(model_->topRow(), fixed, std::max(fixed, model_->rows()));
    return rowY_[size_t(fixed)] + rowY_[size_t(row)] - rowY_[size_t(top)];
}

// The far edges are the start of the last column or row plus its own size. Asking xOf for the next
// column would go wrong at the last fixed column, because the column after it may be scrolled away
// to the left.
QRect GridView::blockRect(const CellRange& range) const
{
    rebuildPositions();
    const int x1 = xOf(range.left);
    const int x2 = xOf(range.right) + (colX_[size_t(range.right) + 1] - colX_[size_t(range.right)]);
    const int y1 = yOf(range.top);
    const int y2 = yOf(range.bottom) + (rowY_[size_t(range.bottom) + 1] - rowY_[size_t(range.bottom)]);
    // QRect's corner points are inclusive, hence the 1 taken off the far edges.
    return QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

// A hidden row or column gives a null rectangle, and a cell inside a merged block gives the whole
// block. The result is not cut to the viewport, so it may lie outside it or under the titles.
QRect GridView::cellRect(int row, int col) const
{
    if (!model_->rowShown(row) || !model_->colShown(col))
        return QRect();
    return blockRect(merges_.rangeAt(row, col));
}

// Finds the cell under a viewport position. The outputs are written only when true is returned,
// and they name the cell actually hit, not the top left cell of a merged block.
bool GridView::cellAt(const QPoint& pos, int* row, int* col) const
{
    rebuildPositions();
    const int fixedW = colX_[size_t(model_->fixedCols())];
    const int fixedH = rowY_[size_t(model_->fixedRows())];
    // Edges are half-open, so a pixel on a border belongs to the later cell. The test b > a passes
    // over columns and rows without size.
    auto find = [](const std::vector<int>& edges, int first, int last, int offset, int at) {
        for (int i = first; i < last; ++i) {
            const int a = edges[size_t(i)] + offset;
            const int b = edges[size_t(i) + 1] + offset;
            if (b > a && at >= a && at < b)
                return i;
        }
        return -1;
    };
    // A position over the titles is looked up among the fixed columns only, since scrolled columns
    // may lie beneath them. Elsewhere the search starts at the left column: with fixed columns 40
    // wide and that column's edge at 120, the offset is -80, so x = 50 is looked for at 130.
    int c = pos.x() < fixedW ? find(colX_, 0, model_->fixedCols(), 0, pos.x()) : -1;
    if (c < 0 && pos.x() >= fixedW && model_->leftCol() < model_->cols())
        c = find(colX_, model_->leftCol(), model_->cols(), fixedW - colX_[size_t(model_->leftCol())], pos.x());
    int r = pos.y() < fixedH ? find(rowY_, 0, model_->fixedRows(), 0, pos.y()) : -1;
    if (r < 0 && pos.y() >= fixedH && model_->topRow() < model_->rows())
        r = find(rowY_, model_->topRow(), model_->rows(), fixedH - rowY_[size_t(model_->topRow())], pos.y());
    if (r < 0 || c < 0)
        return false;
    *row = r;
    *col = c;
    return true;
}

// ---------------------------------------------------------------- model changes

void GridView::onModelChanged(int what)
{
    // The parameter is a set of flags and one signal may carry several. The editor, visibility and
    // geometry are brought up to date even while drawing is switched off.
    if (what & GridModel::Edit)
        syncEditor();
    // A grid without a window of its own is shown by its window, never on its own.
    if ((what & GridModel::Visibility) && (!model_->visible() || parentWidget()))
        setVisible(model_->visible());
    if (what & GridModel::Geometry)
        applyGeometry();
    // Marked before the early return below, so that positions asked for while drawing is off are
    // still computed from the current sizes.
    if (what & GridModel::Structure)
        positionsDirty_ = true;
    // While the sheet code has drawing switched off, only remember that something changed.
    if (!model_->redraw()) {
        dirtyWhileRedrawOff_ = true;
        return;
    }
    // Which changes were held back is not recorded, so the first signal after drawing is back on
    // syncs the scroll bars whatever its own flags say.
    if ((what & (GridModel::Structure | GridModel::Scroll)) || dirtyWhileRedrawOff_)
        syncScrollBars();
    dirtyWhileRedrawOff_ = false;
    // The cell may have moved or changed size, and the open editor has to follow it.
    if (editor_)
        placeEditor();
    syncCellButton();
    viewport()->update();
}

// One button serves the whole grid. It is created when first needed and afterwards only moved,
// shown or hidden. It is a child of the viewport, so its geometry uses the same coordinates as
// cellRect, and Qt deletes it with the viewport.
void GridView::syncCellButton()
{
    const bool shown = model_->currentCellHasButton();
    const QRect rect = shown ? cellRect(model_->row(), model_->col()) : QRect();
    if (rect.isEmpty()) {
        if (cellButton_)
            cellButton_->hide();
        return;
    }
    if (!cellButton_) {
        cellButton_ = new QToolButton(viewport());
        cellButton_->setObjectName(QStringLiteral("cellButton"));
        cellButton_->setText(QStringLiteral("..."));
        // Pressing it must not take the focus, so that an open edit stays open.
        cellButton_->setFocusPolicy(Qt::NoFocus);
        connect(cellButton_, &QToolButton::clicked, this,
                [this] { runGuarded("grid cell button", [this] { model_->userCellButtonClick(); }); });
    }
    cellButton_->setGeometry(cellButtonRect(rect));
    cellButton_->show();
    cellButton_->raise();
}

// A square at the cell's right end, at least 16 wide but always 2 narrower than the cell: an 80 by
// 20 cell gets a width of 20, a 14 by 20 cell one of 12. The cell's last pixel column stays free
// for the grid line.
QRect GridView::cellButtonRect(const QRect& cell) const
{
    const int width = std::min(cell.width() - 2, std::max(16, cell.height()));
    return QRect(cell.right() - width, cell.top() + 1, width, cell.height() - 1);
}

// A negative value in the model means that it sets none, and the widget's present value is kept.
// Thus a model with only a left position moves the view sideways and leaves its height on the
// window alone.
void GridView::applyGeometry()
{
    if (model_->left() >= 0 || model_->top() >= 0) {
        const QPoint at(model_->left() >= 0 ? twipsToPixels(model_->left()) : x(),
                        model_->top() >= 0 ? twipsToPixels(model_->top()) : y());
        move(at);
    }
    if (model_->width() >= 0 || model_->height() >= 0)
        resize(model_->width() >= 0 ? twipsToPixels(model_->width()) : width(),
               model_->height() >= 0 ? twipsToPixels(model_->height()) : height());
}

void GridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The model gets the new viewport size before the scroll bars are synced, because their ranges
    // and page steps are asked from the model.
    runGuarded("grid resize", [this] { model_->setViewportPixels(viewport()->width(), viewport()->height()); });
    syncScrollBars();
}

void GridView::syncScrollBars()
{
    // Setting a range or a value can emit valueChanged; without the flag the handlers would answer
    // by scrolling the model in the middle of this update.
    syncingScrollBars_ = true;
    const int fixedRows = model_->fixedRows();
    const int fixedCols = model_->fixedCols();
    // Counting stops at the first row the model does not report as visible. The page step is kept
    // at 1 or more below, even when nothing fits.
    int pageRows = 0;
    for (int r = model_->topRow(); r < model_->rows() && model_->rowIsVisible(r); ++r)
        ++pageRows;
    int pageCols = 0;
    for (int c = model_->leftCol(); c < model_->cols() && model_->colIsVisible(c); ++c)
        ++pageCols;
    // The range starts after the fixed rows, which never scroll: with 2 fixed rows and a greatest
    // top row of 30 the bar runs from 2 to 30.
    verticalScrollBar()->setRange(fixedRows, std::max(fixedRows, model_->maxTopRow()));
    verticalScrollBar()->setPageStep(std::max(1, pageRows));
    verticalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setValue(model_->topRow());
    horizontalScrollBar()->setRange(fixedCols, std::max(fixedCols, model_->maxLeftCol()));
    horizontalScrollBar()->setPageStep(std::max(1, pageCols));
    horizontalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setValue(model_->leftCol());
    syncingScrollBars_ = false;
}

void GridView::scrollContentsBy(int, int)
{
    // Scrolling is by whole rows and columns through the model; the scroll bars only ask.
    viewport()->update();
}

// ---------------------------------------------------------------- painting

namespace {

// Splits the grid's single alignment value into Qt's horizontal and vertical flags. A value
// outside the cases falls back to left and vertically centred.
Qt::Alignment qtAlignment(int alignment, const QString& text)
{
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignVCenter;
    switch (Alignment(alignment)) {
    case Alignment::LeftTop: v = Qt::AlignTop; break;
    case Alignment::LeftCenter: break;
    case Alignment::LeftBottom: v = Qt::AlignBottom; break;
    case Alignment::CenterTop:
        h = Qt::AlignHCenter;
        v = Qt::AlignTop;
        break;
    case Alignment::CenterCenter: h = Qt::AlignHCenter; break;
    case Alignment::CenterBottom:
        h = Qt::AlignHCenter;
        v = Qt::AlignBottom;
        break;
    case Alignment::RightTop:
        h = Qt::AlignRight;
        v = Qt::AlignTop;
        break;
    case Alignment::RightCenter: h = Qt::AlignRight; break;
    case Alignment::RightBottom:
        h = Qt::AlignRight;
        v = Qt::AlignBottom;
        break;
    // General alignment depends on the content: a text that parses as a number goes right, any
    // other left. The parsed value itself is not used.
    case Alignment::General: {
        double value = 0;
        h = parseSortNumber(text, &value) ? Qt::AlignRight : Qt::AlignLeft;
        break;
    }
    }
    return h | v;
}

} // namespace

// Repaints the whole viewport whatever region the event names: background, then the cell areas,
// then the cursor frame on top.
void GridView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPalette pal = palette();
    painter.fillRect(viewport()->rect(), toQColor(SystemColor::AppWorkspace, pal));
    if (model_->rows() == 0 || model_->cols() == 0)
        return;
    rebuildPositions();
    const int vw = viewport()->width();
    const int vh = viewport()->height();
    const int fixedRows = model_->fixedRows();
    const int fixedCols = model_->fixedCols();
    const int fixedW = colX_[size_t(fixedCols)];
    const int fixedH = rowY_[size_t(fixedRows)];

    // Last row that starts above the viewport's bottom edge, so a row only partly in view counts
    // too. When there is none the result is first - 1, which makes the band empty.
    auto lastRowFrom = [&](int first) {
        int last = first - 1;
        for (int r = first; r < model_->rows() && yOf(r) < vh; ++r)
            last = r;
        return last;
    };
    auto lastColFrom = [&](int first) {
        int last = first - 1;
        for (int c = first; c < model_->cols() && xOf(c) < vw; ++c)
            last = c;
        return last;
    };
    const int top = model_->topRow();
    const int left = model_->leftCol();
    const int lastRow = lastRowFrom(top);
    const int lastCol = lastColFrom(left);
    const int lastFixedRow = std::min(fixedRows - 1, lastRowFrom(0));
    const int lastFixedCol = std::min(fixedCols - 1, lastColFrom(0));

    // In order: the scrolled cells, the title rows, the title columns, and the corner where both
    // meet. The clips do not overlap, so no area can paint over another.
    const Band bands[] = {
        {top, lastRow, left, lastCol, QRect(fixedW, fixedH, vw - fixedW, vh - fixedH)},
        {0, lastFixedRow, left, lastCol, QRect(fixedW, 0, vw - fixedW, fixedH)},
        {top, lastRow, 0, lastFixedCol, QRect(0, fixedH, fixedW, vh - fixedH)},
        {0, lastFixedRow, 0, lastFixedCol, QRect(0, 0, fixedW, fixedH)},
    };
    for (const Band& band : bands)
        if (band.firstRow <= band.lastRow && band.firstCol <= band.lastCol && !band.clip.isEmpty())
            paintBand(painter, band);
    paintCursor(painter);
}

void GridView::paintBand(QPainter& painter, const Band& band)
{
    const QPalette pal = palette();
    painter.save();
    painter.setClipRect(band.clip);

    // Each merged block once, backgrounds first so that text spilling to the right
    // is not painted over by its empty neighbours.
    struct Block {
        CellRange range;
        QRect rect;
        QRect textRect;
        bool selected;
    };
    std::vector<Block> blocks;
    QSet<qint64> seen;
    const CellRange sel = model_->getSelection();
    const bool rangeSelected = !sel.isSingleCell();
    for (int r = band.firstRow; r <= band.lastRow; ++r) {
        if (!model_->rowShown(r))
            continue;
        for (int c = band.firstCol; c <= band.lastCol; ++c) {
            if (!model_->colShown(c))
                continue;
            // The block may start outside this band, for example above the top row. It is still
            // laid out in full, and the clip cuts it.
            const CellRange range = merges_.rangeAt(r, c);
            // The block's top left cell identifies it; row 2 and column 3 give 2 * 1048576 + 3 =
            // 2097155. Keys are distinct as long as column numbers stay below 2^20.
            const qint64 key = (qint64(range.top) << 20) | range.left;
            if (seen.contains(key))
                continue;
            seen.insert(key);
            Block b{range, blockRect(range), QRect(), false};
            b.textRect = b.rect;
            // A text may run on over the cells to its right. Only the text's rectangle grows,
            // while background and grid lines keep to the block.
            const int spill = merges_.spillEnd(range.top, range.left);
            if (spill > range.right)
                b.textRect.setRight(blockRect(CellRange{range.top, spill, range.top, spill}).right());
            const bool fixed = model_->isFixedCell(range.top, range.left);
            // The block holding the current cell keeps its ordinary colours, so it stands out
            // inside a selected range. Titles are not highlighted, and neither is a selection of a
            // single cell.
            b.selected = rangeSelected && !fixed && sel.contains(range.top, range.left)
                         && !range.contains(model_->row(), model_->col());
            blocks.push_back(b);
        }
    }

    for (const Block& b : blocks) {
        const bool fixed = model_->isFixedCell(b.range.top, b.range.left);
        const VbColor back = b.selected ? model_->backColorSel() : model_->effectiveBackColor(b.range.top, b.range.left);
        painter.fillRect(b.rect, toQColor(back, pal));
        if (fixed) {
            // A raised look for titles: light top and left edges, dark bottom and right.
            painter.setPen(pal.color(QPalette::Light));
            painter.drawLine(b.rect.topLeft(), b.rect.topRight());
            painter.drawLine(b.rect.topLeft(), b.rect.bottomLeft());
            painter.setPen(toQColor(model_->gridColorFixed(), pal));
        } else {
            painter.setPen(toQColor(model_->gridColor(), pal));
        }
        // Only the right and bottom lines are drawn in the grid colour. The neighbours to the left
        // and above supply the other two, which keeps the lines one pixel wide.
        painter.drawLine(b.rect.topRight(), b.rect.bottomRight());
        painter.drawLine(b.rect.bottomLeft(), b.rect.bottomRight());
    }

    for (const Block& b : blocks) {
        const QString text = model_->textMatrix(b.range.top, b.range.left);
        const CheckState check = model_->cellCheckedAt(b.range.top, b.range.left);
        QRect textRect = b.textRect;
        // The text starts after the box; its right end, with any spill, is unchanged.
        if (check != CheckState::None)
            textRect.setLeft(paintCheckBox(painter, b.rect, check, model_->cellAlignmentAt(b.range.top, b.range.left),
                                           !text.isEmpty()));
        if (text.isEmpty())
            continue;
        const VbColor fore = b.selected ? model_->foreColorSel() : model_->effectiveForeColor(b.range.top, b.range.left);
        painter.setPen(toQColor(fore, pal));
        QFont font = this->font();
        const QString family = model_->cellFontNameAt(b.range.top, b.range.left);
        // Only the family is replaced; size and style still come from the view's font.
        if (!family.isEmpty())
            font.setFamily(family);
        painter.setFont(font);
        int flags = int(qtAlignment(model_->cellAlignmentAt(b.range.top, b.range.left), text));
        if (model_->wordWrap())
            flags |= Qt::TextWordWrap;
        // These 3 pixels on either side are the room that WidenColumnsToTheirTexts adds to a
        // text's width, so the two must change together.
        const QRect inner = textRect.adjusted(3, 1, -3, -1);
        painter.save();
        // Intersecting keeps the band's clip in force, so a long text cannot run into the titles.
        // The restore drops this block's clip before the next text.
        painter.setClipRect(textRect, Qt::IntersectClip);
        painter.drawText(inner, flags, text);
        painter.restore();
    }
    painter.restore();
}

// Draws the box and returns the first x to its right, where the text's rectangle begins.
int GridView::paintCheckBox(QPainter& painter, const QRect& cell, CheckState state, int alignment, bool withText)
{
    QStyleOptionButton option;
    option.initFrom(this);
    // The box shrinks to fit a small cell: an indicator of 13 in a cell 60 by 14 becomes min(13,
    // 58, 12) = 12.
    const int side = std::min({style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this),
                               cell.width() - 2, cell.height() - 2});
    // A box with a text stands at the left, the text after it; a box alone stands where the
    // cell's alignment puts it.
    const int h = withText ? int(Qt::AlignLeft) : int(qtAlignment(alignment, QString()) & Qt::AlignHorizontal_Mask);
    int x = cell.left() + 3;
    if (h & Qt::AlignHCenter)
        x = cell.left() + (cell.width() - side) / 2;
    else if (h & Qt::AlignRight)
        x = cell.right() - 3 - side;
    option.rect = QRect(x, cell.top() + (cell.height() - side) / 2, side, side);
    // Replaces the state that initFrom took from the view, so focus or a disabled grid does not
    // change how the box looks.
    option.state = QStyle::State_Enabled;
    option.state |= state == CheckState::Checked  ? QStyle::State_On
                    : state == CheckState::Grayed ? QStyle::State_NoChange
                                                  : QStyle::State_Off;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);
    return option.rect.right() + 1;
}

// Frames the current cell, or its whole merged block. Nothing is drawn when the current cell is a
// title, lies outside the grid or is hidden.
void GridView::paintCursor(QPainter& painter)
{
    const int r = model_->row();
    const int c = model_->col();
    if (r < model_->fixedRows() || c < model_->fixedCols() || r >= model_->rows() || c >= model_->cols())
        return;
    const QRect rect = cellRect(r, c);
    if (rect.isEmpty())
        return;
    rebuildPositions();
    const int fixedW = colX_[size_t(model_->fixedCols())];
    const int fixedH = rowY_[size_t(model_->fixedRows())];
    painter.save();
    // A current cell scrolled under the titles still has a rectangle, and without this clip its
    // frame would be drawn across them.
    painter.setClipRect(QRect(fixedW, fixedH, viewport()->width() - fixedW, viewport()->height() - fixedH));
    QPen pen(toQColor(SystemColor::WindowText, palette()));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the outline, so the outline moves in by 1 to keep the frame
    // inside the cell.
    painter.drawRect(rect.adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace q40
