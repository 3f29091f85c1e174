#pragma once
#include "platform/grid/grid_events.h"
#include "platform/grid/grid_types.h"
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace q40 {

// The sheet grid as the sheet code sees it (grdForm, grdToll, the sample and list grids):
// rows and columns counted from 0 with the fixed ones included, cell texts, sizes in twips,
// merges, colours, sorts, the cursor and selection, scrolling, and the edit session with
// its events. It knows no widget: the file sheet drives it with no window at all, and
// GridView (platform/ui) draws it and feeds the user's keys and clicks into it.
//
// Every row or column argument is checked: one outside the grid throws
// ControlError(SubscriptOutOfRange); a value the grid cannot take (a negative count, an
// unknown mode) throws ControlError(InvalidPropertyValue). Writing cells from code never
// fires an edit event.
class GridModel : public QObject {
    Q_OBJECT
public:
    // What a change touched, so that a view redoes only what it must.
    enum Change {
        Content = 0x01,    // cell texts
        Structure = 0x02,  // counts, sizes, hidden rows and columns
        Format = 0x04,     // alignment, colours, fonts, merges, word wrap
        Cursor = 0x08,     // Row, Col, RowSel, ColSel
        Scroll = 0x10,     // TopRow, LeftCol
        Edit = 0x20,       // the editor opened, closed or its text changed from code
        Redraw = 0x40,
        Visibility = 0x80,
        Geometry = 0x100,  // Left, Top, Width, Height
    };

    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // ---- shape
    int rows() const { return int(rows_.size()); }
    int cols() const { return int(cols_.size()); }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    // Growing adds empty rows or columns; shrinking drops them with their cells.
    // FixedRows above Rows grows Rows; Rows below FixedRows lowers FixedRows.
    void setRows(int count);
    void setCols(int count);
    void setFixedRows(int count);
    void setFixedCols(int count);
    bool isFixedCell(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }

    // ---- texts
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString text() const;                 // the current cell
    void setText(const QString& text);    // the current cell, or the selection under FillStyle Repeat
    // Clear(1) empties the cells outside the fixed rows and columns; fixed cells keep their texts.
    void clear(ClearWhere where = ClearWhere::Everything, ClearWhat what = ClearWhat::Everything);

    // ---- sizes, in twips. A size below the minimum shows at the minimum; 0 hides once
    // the minimum is 0 (the default). -1 sets the default size back.
    static constexpr int kDefaultColWidth = 1100;
    static constexpr int kDefaultRowHeight = 300;
    int colWidth(int col) const;          // the width shown (default and minimum applied)
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colWidthMin() const { return colWidthMin_; }
    void setColWidthMin(int twips);
    int rowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(int twips);
    bool colHidden(int col) const;
    void setColHidden(int col, bool hidden);
    bool rowHidden(int row) const;
    void setRowHidden(int row, bool hidden);
    // Shown: not hidden and a size above 0. Copy, Paste and the Enter key skip rows that are not shown.
    bool rowShown(int row) const;
    bool colShown(int col) const;

    // ---- a value the code keeps with a row (RowData): it moves with the row when the grid
    // sorts and goes when the row goes. Invalid until set; no event.
    QVariant rowData(int row) const;
    void setRowData(int row, const QVariant& data);
    int rowHeightPixels(int row) const;   // 0 when not shown
    int colWidthPixels(int col) const;

    // ---- alignment and cell formats
    int colAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);
    int cellAlignment() const;            // of the current cell
    void setCellAlignment(int alignment); // current cell or selection, by FillStyle
    int cellAlignmentAt(int row, int col) const;  // the cell's own, else its column's
    VbColor cellBackColor() const;
    void setCellBackColor(VbColor color);
    void setCellBackColor(int row1, int col1, int row2, int col2, VbColor color);  // Cell(6, ...)
    VbColor cellBackColorAt(int row, int col) const;  // 0 when the cell has none of its own
    bool hasCellBackColor(int row, int col) const;
    VbColor cellForeColor() const;
    void setCellForeColor(VbColor color);
    VbColor cellForeColorAt(int row, int col) const;
    bool hasCellForeColor(int row, int col) const;
    QString cellFontName() const;
    void setCellFontName(const QString& name);
    QString cellFontNameAt(int row, int col) const;   // empty: the grid's font
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    // ---- colours of the grid (VB colour values; negative values are system colours)
    VbColor backColor() const { return backColor_; }
    void setBackColor(VbColor c);
    VbColor foreColor() const { return foreColor_; }
    void setForeColor(VbColor c);
    VbColor backColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(VbColor c);
    VbColor foreColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(VbColor c);
    // Every other scrollable row (the second, fourth, ... below the fixed rows) takes this
    // background; equal to BackColor it shows no alternation.
    VbColor backColorAlternate() const { return backColorAlternate_; }
    void setBackColorAlternate(VbColor c);
    VbColor backColorSel() const { return backColorSel_; }
    void setBackColorSel(VbColor c);
    VbColor foreColorSel() const { return foreColorSel_; }
    void setForeColorSel(VbColor c);
    VbColor gridColor() const { return gridColor_; }
    void setGridColor(VbColor c);
    VbColor gridColorFixed() const { return gridColorFixed_; }
    void setGridColorFixed(VbColor c);
    // The background a cell is drawn with when it is not selected.
    VbColor effectiveBackColor(int row, int col) const;
    VbColor effectiveForeColor(int row, int col) const;

    // ---- merging (see MergeLayout for the blocks the settings give)
    int mergeCells() const { return mergeCells_; }
    void setMergeCells(int mode);         // 0 to 9; modes above Spill merge as Free
    MergeMode mergeMode() const;
    bool mergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    bool mergeRow(int row) const;
    void setMergeRow(int row, bool merge);

    // ---- sorting
    int colSort(int col) const;
    void setColSort(int col, int order);
    // Sort = order: sorts the selected scrollable rows (RowSel..Row) keyed by the selected
    // columns (Col..ColSel) from left to right; a row moves with its cells, height and flags.
    // The sort is stable: rows with equal keys keep their order.
    void setSort(int order);

    // ---- cursor and selection
    int row() const { return row_; }
    int col() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    // Setting Row or Col collapses the selection to the new cursor and fires cell entry
    // when the cursor moved. RowSel and ColSel extend the selection and fire nothing.
    void setRow(int row);
    void setCol(int col);
    void setRowSel(int row);
    void setColSel(int col);
    // Moves the cursor (and collapses the selection) and always fires cell entry, also
    // when the cursor was there already.
    void select(int row, int col);
    // Cursor to (row1, col1), selection to (row2, col2); fires cell entry once.
    void select(int row1, int col1, int row2, int col2);
    CellRange getSelection() const;       // top, left, bottom, right

    // ---- scrolling. The grid keeps the size of the area it is shown in (the view sets it;
    // without a view a default area is assumed) so that TopRow and RowIsVisible mean the
    // same with or without a window.
    static constexpr int kDefaultViewportWidth = 800;   // pixels
    static constexpr int kDefaultViewportHeight = 600;
    void setViewportPixels(int width, int height);
    int viewportWidth() const { return viewportWidth_; }
    int viewportHeight() const { return viewportHeight_; }
    int topRow() const { return topRow_; }    // the first scrollable row shown
    void setTopRow(int row);                  // kept between FixedRows and the last page
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);
    int maxTopRow() const;
    int maxLeftCol() const;
    int fixedRowsHeightPixels() const;
    int fixedColsWidthPixels() const;
    // A fixed row is visible when shown; a scrollable row when it lies wholly in the area
    // from TopRow down (the first row below the fixed ones counts even when taller).
    bool rowIsVisible(int row) const;
    bool colIsVisible(int col) const;
    int bottomRow() const;                // the last row that RowIsVisible reports
    void showCell(int row, int col);      // scrolls so that the cell is visible
    // The first shown row from startRow (default FixedRows) whose text in col equals text:
    // whole text, ignoring case and blanks around it unless asked otherwise; -1 when none.
    int findRow(const QString& text, int col, int startRow = -1, bool caseSensitive = false,
                bool fullMatch = true) const;

    // ---- as a control on a window
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    bool visible() const { return visible_; }
    void setVisible(bool on);
    // Place and size in twips on the window; -1 leaves them to the window's layout.
    int left() const { return left_; }
    void setLeft(int twips);
    int top() const { return top_; }
    void setTop(int twips);
    int width() const { return width_; }
    void setWidth(int twips);
    int height() const { return height_; }
    void setHeight(int twips);

    // ---- check boxes. A cell's box is part of its content: Clear of the data removes it, a
    // sort moves it with the row; code that sets it fires nothing.
    CheckState cellChecked() const;                         // of the current cell
    void setCellChecked(CheckState state);                  // current cell, or the selection under FillStyle Repeat
    CheckState cellCheckedAt(int row, int col) const;
    void setCellChecked(int row1, int col1, int row2, int col2, CheckState state);  // a block, corners included
    // The user's toggle of the current cell's box, as a click on it (Editable 2) or the space
    // key (Editable 1 or 2) does: before-edit fires and may cancel; then unchecked becomes
    // checked, checked unchecked, and grey checked (the user decides it; only code makes a
    // box grey); then after-edit fires. False when nothing changed (no box, not editable,
    // cancelled, an editor open).
    bool toggleCheck(EditMode needed = EditMode::Keyboard);

    // ---- the cell button. A ComboList of "..." gives the edited cell an ellipsis button
    // instead of a list; pressing it fires cellButtonClick(row, col). With
    // setCellButtonsShown(true) the grid also asks before-edit, each time the cursor enters a
    // cell of an editable grid, whether the cell has a button, and shows it on the current cell
    // without an editor open (for grids whose before-edit only chooses the list).
    static bool isCellButtonList(const QString& list) { return list == QLatin1String("..."); }
    bool cellButtonsShown() const { return cellButtonsShown_; }
    void setCellButtonsShown(bool on);
    // True when the current cell shows its button now (asked on entry, or the open editor's).
    bool currentCellHasButton() const;
    // The user pressed the current cell's button: cellButtonClick fires with the cell. Nothing
    // happens when the cell has no button.
    void userCellButtonClick();
    void fireCellButtonClick(int row, int col);

    // ---- editing
    int editable() const { return editable_; }
    void setEditable(int mode);           // 0, 1 or 2
    // The value list of the cell about to be edited: items separated by "|". A list that
    // begins with "|" also takes a typed value; without it only a choice from the list.
    QString comboList() const { return comboList_; }
    void setComboList(const QString& list);
    QStringList comboItems() const;
    bool comboAllowsTyping() const;
    // Opens the editor on the current cell: fires before-edit (which may cancel), then the
    // editor holds the cell's text. Nothing happens when an editor is open already. On a cell
    // with a check box it toggles the box instead (toggleCheck), which is that cell's edit.
    void editCell();
    bool isEditing() const { return editing_; }
    int editRow() const { return editRow_; }
    int editCol() const { return editCol_; }
    QString editText() const { return editText_; }
    void setEditText(const QString& text);        // from code: the view shows it
    void setEditTextFromView(const QString& text); // the user typed: no change signal back
    // Ends the edit keeping the editor's text: a text that differs from the cell's goes into
    // the cell and then after-edit fires; an unchanged text fires nothing.
    void commitEdit();
    // Ends the edit leaving the cell as it was; no event.
    void cancelEdit();
    // One key typed into the open editor (a character code; 8 Backspace, 13 Enter). The
    // key-press handler sees it first and may refuse it (0) or change it. Enter then ends the
    // edit (commitEdit); any other key goes to deliver, which puts it into the editor (the
    // view does; without one the key is appended to EditText, Backspace drops the last
    // character). Returns the key as the handler left it.
    // A cursor move made by code while the editor is open (the Enter rule moving to the next
    // row, a Select) first ends the edit as commitEdit does, with the cursor still on the
    // edited cell, then moves and fires cell entry.
    int editKeyPress(int key, const std::function<void(int key)>& deliver = {});
    // A key typed while no editor is open, as the grid does it: a printable key on an
    // editable cell opens the editor and goes into it; on a check-box cell Space toggles the
    // box and other characters are swallowed. Returns false when the key was not taken (the
    // caller navigates with it).
    bool typeKey(int key, const std::function<void(int key)>& deliver = {});

    // ---- events: the handlers, and the ways to raise them from code
    GridEvents& events() { return events_; }
    void fireEnterCell();
    bool fireBeforeEdit(int row, int col);        // true when the handler cancelled
    int fireKeyPressEdit(int row, int col, int key);
    void fireAfterEdit(int row, int col);
    void fireClick();
    void fireDblClick();
    int fireKeyDown(int keyCode, int shift);      // returns the key code as the handler left it

    // ---- what the user does (the view calls these)
    // Moves the cursor as a click or an arrow key does: the open edit ends first (commitEdit),
    // cell entry fires only when the cursor moved. With extend the selection grows instead.
    void userMoveCursor(int row, int col, bool extend = false);
    // Spreadsheet navigation over shown scrollable cells; extend grows the selection.
    enum class Nav { Up,
                     Down,
                     Left,
                     Right,
                     PageUp,
                     PageDown,
                     Home,
                     End,
                     FirstRow,
                     LastRow,
                     Next,
                     Previous };
    void navigate(Nav nav, bool extend = false);
    // Double click: the handler runs, then an editable cell opens its editor (a check box
    // toggles), unless the handler toggled the box itself.
    void userDblClick();
    // A click on a data cell, after the cursor moved there and the click handler ran: a check
    // box toggles when the grid is editable by mouse (Editable 2).
    void userClickCell() { toggleCheck(EditMode::KeyboardMouse); }

    // Bumped by every change of texts, shape or format; caches over the grid compare it.
    quint64 revision() const { return revision_; }

signals:
    void changed(int what);

private:
    struct CellFormat {
        int alignment = -1;   // -1: the column's
        bool hasBack = false;
        VbColor back = 0;
        bool hasFore = false;
        VbColor fore = 0;
        QString fontName;
        bool isEmpty() const { return alignment < 0 && !hasBack && !hasFore && fontName.isEmpty(); }
    };
    struct Cell {
        QString text;
        CheckState check = CheckState::None;
        std::unique_ptr<CellFormat> format;
    };
    struct RowData {
        std::vector<Cell> cells;
        int height = -1;   // twips; -1 the default
        bool hidden = false;
        bool merge = false;
        QVariant data;
    };
    struct ColData {
        int width = -1;
        bool hidden = false;
        bool merge = false;
        int alignment = int(Alignment::General);
        int sort = 0;
    };

    void checkRow(int row, const char* what) const;
    void checkCol(int col, const char* what) const;
    static void checkSize(int twips, const char* what);
    void checkShape(int rows, int cols) const;
    void notify(int what);
    CellFormat& formatOf(int row, int col);
    const CellFormat* formatAt(int row, int col) const;
    template <typename F>
    void forFillCells(F apply);   // current cell or selection by FillStyle
    void clampCursor();
    void clampScroll();
    void moveCursorFromCode(int row, int col, int rowSel, int colSel, bool always);
    void askForCellButton();   // after cell entry, when cell buttons are shown

    std::vector<RowData> rows_;
    std::vector<ColData> cols_;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int colWidthMin_ = 0;
    int rowHeightMin_ = 0;
    FillStyle fillStyle_ = FillStyle::Single;
    bool wordWrap_ = false;
    int mergeCells_ = 0;

    VbColor backColor_ = SystemColor::Window;
    VbColor foreColor_ = SystemColor::WindowText;
    VbColor backColorFixed_ = SystemColor::ButtonFace;
    VbColor foreColorFixed_ = SystemColor::ButtonText;
    VbColor backColorAlternate_ = SystemColor::Window;
    VbColor backColorSel_ = SystemColor::Highlight;
    VbColor foreColorSel_ = SystemColor::HighlightText;
    VbColor gridColor_ = vbRgb(0xC0, 0xC0, 0xC0);
    VbColor gridColorFixed_ = vbRgb(0x80, 0x80, 0x80);

    int row_ = -1, col_ = -1, rowSel_ = -1, colSel_ = -1;
    int topRow_ = 0, leftCol_ = 0;
    int viewportWidth_ = kDefaultViewportWidth;
    int viewportHeight_ = kDefaultViewportHeight;

    bool redraw_ = true;
    bool visible_ = true;
    int left_ = -1, top_ = -1, width_ = -1, height_ = -1;

    int editable_ = 0;
    QString comboList_;
    bool editing_ = false;
    int editRow_ = -1, editCol_ = -1;
    QString editText_;

    bool cellButtonsShown_ = false;
    int buttonRow_ = -1, buttonCol_ = -1;   // the cell that answered "..." on entry
    quint64 checkToggles_ = 0;              // counts the user's toggles (see userDblClick)

    GridEvents events_;
    quint64 revision_ = 0;
};

} // namespace q40
