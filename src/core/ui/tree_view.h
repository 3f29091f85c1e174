#pragma once
#include <QString>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The MMC tree of the main window, drawn from gMmcList in one of two layouts: by function
// (gTreeMode true) or by MMC number. Every node carries a key (item data kTreeKeyRole): a group
// node its group key ("st", "MMC100", "on"), a leaf its group prefix followed by the index of
// its list entry ("st0", "tr17"), so that a click reads the entry back from the third
// character on.
namespace q40 {

constexpr int kTreeKeyRole = 0x0100;  // Qt::UserRole, as the main window reads it

// What the tree needs of the main window's tree pane: the tree view (tvTreeView), the label
// that names the layout (lblMode) and the pane that holds both (picForm).
struct MmcTreePane {
    QTreeWidget* tree = nullptr;
    QLabel* modeLabel = nullptr;
    QWidget* pane = nullptr;
};

// Called by the main window once its tree pane exists; the parts are watched, so a pane that
// goes away leaves nothing behind. It also lets the core redraw the tree (SetFileCountry).
void AttachTreePane(const MmcTreePane& pane);
MmcTreePane AttachedTreePane();

// Fills `tree` from gMmcList in the current layout. A node that cannot be added (a key that
// exists already, a missing parent) is left out and the build goes on.
void BuildTreeView(QTreeWidget& tree);
// The attached pane's tree; nothing without one.
void BuildTreeView();

// Names the layout in the pane's label, rebuilds the tree, stores the layout (MENUDISPLAY)
// and shows the pane when it is hidden.
void RefreshTree();

// The key of a node; the empty text for none.
QString TreeNodeKey(const QTreeWidgetItem* item);
// The node with this key, or nullptr.
QTreeWidgetItem* FindTreeNode(QTreeWidget& tree, const QString& key);
// The list index a leaf key stands for (its digits from the third character on); -1 for a
// group key or anything else.
int TreeLeafIndex(const QString& key);

} // namespace q40
