#pragma once
#include <QRect>
#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;

namespace q40 {

// Limits of the tree pane's width while the splitter is dragged, in twips.
inline constexpr int kTreePaneMinTwips = 1800;
inline constexpr int kTreePaneMaxTwips = 4800;
inline constexpr int kTreePaneDesignTwips = 3015;

int ClampTreePaneWidth(int twips);

// Where the pane's controls go, in twips, for a pane of this inner width in a window of this
// height: the caption across the top, the tree below it and the splitter bar at the right
// edge beside the tree. The tree has no height in a minimised or very low window (the pane
// then fits a tree with a height to its own bottom edge).
struct TreePaneGeometry {
    QRect caption;
    QRect tree;
    QRect splitter;
};
TreePaneGeometry LayOutTreePane(int paneWidthTwips, int windowHeightTwips, bool minimised);

// The drag bar at the pane's right edge (imgSplitter): a press remembers where the pointer
// was, the release reports how far it moved, in twips.
class TreeSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TreeSplitter(QWidget* parent = nullptr);

signals:
    void dragged(int fromTwips, int toTwips);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int pressXTwips_ = 0;
    bool pressed_ = false;
};

// picForm, the tree pane at the main window's left: the caption lblMode (which layout the tree
// shows), the close image imgCancel, the MMC tree tvTreeView and the splitter imgSplitter.
class TreePane : public QWidget {
    Q_OBJECT
public:
    explicit TreePane(QWidget* parent = nullptr);

    QLabel* lblMode() const { return caption_; }
    QTreeWidget* tvTreeView() const { return tree_; }
    QToolButton* imgCancel() const { return cancel_; }
    TreeSplitter* imgSplitter() const { return splitter_; }

    int widthTwips() const { return widthTwips_; }
    // Sets the width as the splitter leaves it: clamped to the limits.
    void setWidthTwips(int twips);
    // Places the controls for the main window's height (in twips).
    void layOut(int windowHeightTwips, bool minimised);

signals:
    void closeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void imgSplitter_Dragged(int fromTwips, int toTwips);

    QLabel* caption_;
    QToolButton* cancel_;
    QTreeWidget* tree_;
    TreeSplitter* splitter_;
    int widthTwips_ = kTreePaneDesignTwips;
    int windowHeightTwips_ = 8190;
    bool minimised_ = false;
};

} // namespace q40
