#pragma once
#include "platform/grid/grid_model.h"
#include "platform/grid/merge_layout.h"
#include <QAbstractScrollArea>
#include <QPointer>
#include <vector>

class QToolButton;

namespace q40 {

// Draws a GridModel and turns the user's keys and clicks into the model's events.
//
// Drawing: fixed rows and columns stay in view while the rest scrolls (by whole rows and
// columns: TopRow and LeftCol are the model's), merged blocks are drawn once over their
// cells, sizes are the model's twips at 15 twips per pixel, hidden rows and columns take
// no space, cell and grid colours come from the model, text wraps when WordWrap is on.
//
// Keys, with no editor open: key-down fires first (a handler may swallow the key or open
// the editor); then a character on an editable cell opens the editor and goes through the
// key-press event; arrows, Tab, Enter, Page Up/Down, Home/End move the cursor over shown
// data cells (Shift extends the selection); F2 opens the editor.
// In the editor: every character (Backspace and Enter included) passes the key-press event
// before it reaches the editor; Enter ends the edit (after-edit fires once the text is in
// the cell), Escape drops it, Tab and Up/Down (line editor) end it and move on; a click
// elsewhere or the focus leaving the grid ends it too. A cell whose ComboList is set edits
// in a combo box: editable when the list begins with "|", a pure choice otherwise; picking
// an item from the open list ends the edit. A ComboList of "..." gives the cell an ellipsis
// button at its right instead (while its editor is open, or on the current cell of a grid that
// shows cell buttons); pressing it fires the cell-button event.
// Check boxes: a click on a check cell of a grid editable by mouse toggles it, Space toggles
// it on a grid editable by keyboard; both pass before-edit and after-edit.
class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridView(GridModel* model, QWidget* parent = nullptr);
    ~GridView() override;

    GridModel* model() const { return model_; }
    // Where a cell (its whole merged block) lies in viewport coordinates; empty when the
    // cell is in a hidden row or column.
    QRect cellRect(int row, int col) const;
    // The cell under a viewport point; false outside every cell.
    bool cellAt(const QPoint& pos, int* row, int* col) const;
    // The open editor (a line editor or a combo box), or null.
    QWidget* editor() const { return editor_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }   // Tab moves within the grid

private:
    struct Band;
    void onModelChanged(int what);
    void rebuildPositions() const;
    int xOf(int col) const;
    int yOf(int row) const;
    QRect blockRect(const CellRange& range) const;
    void paintBand(QPainter& painter, const Band& band);
    void paintCursor(QPainter& painter);
    // Draws a cell's check box; returns where a text beside it begins.
    int paintCheckBox(QPainter& painter, const QRect& cell, CheckState state, int alignment, bool withText);
    void syncCellButton();
    QRect cellButtonRect(const QRect& cell) const;
    void syncScrollBars();
    void applyGeometry();

    // The editor.
    void syncEditor();
    void openEditor();
    void closeEditor();
    void placeEditor();
    void handleGridKey(QKeyEvent* event);
    void handleMousePress(QMouseEvent* event);
    bool handleEditorKey(QKeyEvent* event, bool fromFilter);
    void deliverKey(QKeyEvent* event, int typed, int key);
    void typeComposed(const QString& text);
    void forwardKey(QKeyEvent* event);
    bool editorOwns(QObject* object) const;
    void commitIfFocusLeft();

    GridModel* model_;
    MergeLayout merges_;
    mutable std::vector<int> colX_;   // left edge of each column, pixels from column 0
    mutable std::vector<int> rowY_;
    mutable bool positionsDirty_ = true;
    bool syncingScrollBars_ = false;
    bool dirtyWhileRedrawOff_ = false;

    QPointer<QWidget> editor_;
    QPointer<QToolButton> cellButton_;   // the "..." of the current cell
    bool editorIsCombo_ = false;
    bool forwarding_ = false;
    bool settingEditorText_ = false;
    bool editStartedByMouse_ = false;
    bool dragging_ = false;
};

} // namespace q40
