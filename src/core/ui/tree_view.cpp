/*
 * Turns the flat list gMmcList into a two-level tree and keeps the attached pane in step with it.
 * A build empties the tree, lets gTreeMode choose one of two builders and adds the on-line group
 * last when gOnLine is set. Both builders give a leaf the same key, made from its function prefix
 * and list index, so TreeLeafIndex reads it back whichever layout is drawn. The pane's parts sit
 * in one static record that AttachTreePane fills and RefreshTree works on.
 */
#include "core/ui/tree_view.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "core/settings.h"
#include "platform/vb/runtime.h"

#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QTreeWidget>
#include <array>

namespace q40 {

namespace {

struct TreeGroup {
    const char* prefix;      // function layout, and the prefix of every leaf of the group
    const char* numberKey;   // number layout
};

// Groups 0 to 9; group 6 ("on") is the on-line group, group 9 has only a number-layout node.
constexpr std::array<TreeGroup, 10> kGroups = {{
    {"", ""},
    {"st", "MMC100"},
    {"tr", "MMC200"},
    {"co", "MMC300"},
    {"sy", "MMC400"},
    {"gr", "MMC500"},
    {"on", "MMC600"},
    {"ht", "MMC700"},
    {"da", "MMC800"},
    {"", "MMC900"},
}};
// Group 1 takes text 6002 and group 8 text 6009. Text 6001 is left to the name of the number
// layout, as group 0 gets no node.
constexpr int kGroupTextBase = 6001;        // function layout: text 6001 + group
constexpr int kLayoutTextByFunction = 6000;
constexpr int kLayoutTextByNumber = 6001;
const QString kOnLineKey = QStringLiteral("on");

// A QPointer turns null when its widget is destroyed, so each part is tested on its own before
// use.
struct AttachedPane {
    QPointer<QTreeWidget> tree;
    QPointer<QLabel> modeLabel;
    QPointer<QWidget> pane;
};

AttachedPane& attached()
{
    static AttachedPane p;
    return p;
}

// The empty text means that the group has no leaves in the tree, and callers skip the entry. A
// prefix that is not empty also proves the group is within 1 to 8, so callers may index their
// arrays with it.
QString groupPrefix(int group)
{
    return group >= 1 && group <= 8 ? QString::fromLatin1(kGroups[static_cast<size_t>(group)].prefix) : QString();
}

// Adds nodes under keys to an emptied tree, skipping what cannot be added, as the tree
// control's guarded steps do.
class TreeBuilder {
public:
    explicit TreeBuilder(QTreeWidget& tree) : tree_(tree) {}

    // A group node at the root, as the next sibling of the group node added last.
    bool addGroup(const QString& key, const QString& text)
    {
        if (key.isEmpty() || nodes_.contains(key))
            return false;
        auto* item = new QTreeWidgetItem(QStringList{text});
        item->setData(0, kTreeKeyRole, key);
        // For the first group this is -1, so it goes in at 0; each later group goes in right after
        // the one before it.
        const int after = lastGroup_ ? tree_.indexOfTopLevelItem(lastGroup_) : -1;
        tree_.insertTopLevelItem(after + 1, item);
        nodes_.insert(key, item);
        lastGroup_ = item;
        return true;
    }

    void addLeaf(const QString& parentKey, const QString& key, const QString& text)
    {
        QTreeWidgetItem* parent = nodes_.value(parentKey);
        if (!parent || key.isEmpty() || nodes_.contains(key))
            return;
        // Constructing the item with a parent appends it, so leaves keep the order of the list,
        // and the tree owns them.
        auto* item = new QTreeWidgetItem(parent, QStringList{text});
        item->setData(0, kTreeKeyRole, key);
        nodes_.insert(key, item);
    }

private:
    QTreeWidget& tree_;
    // These pointers are borrowed from the tree, so a builder serves one build and must not be
    // used after the tree is cleared.
    QHash<QString, QTreeWidgetItem*> nodes_;
    QTreeWidgetItem* lastGroup_ = nullptr;
};

void buildByFunction(TreeBuilder& builder)
{
    // Marks the groups already handled, so each title is loaded once. Groups appear in the order
    // in which the list first names them.
    std::array<bool, 10> added{};
    for (const MmcListEntry& e : gMmcList) {
        const int g = e.mmc_group;
        if (g == kOnLineGroup)
            continue;
        const QString prefix = groupPrefix(g);
        if (prefix.isEmpty())
            continue;  // no group of the tree: its leaf key could not be read back
        if (!added[static_cast<size_t>(g)]) {
            builder.addGroup(prefix, LoadTitleString(kGroupTextBase + g));
            added[static_cast<size_t>(g)] = true;
        }
        builder.addLeaf(prefix, prefix + QString::number(e.index), e.text);
    }
}

void buildByNumber(TreeBuilder& builder)
{
    std::array<bool, 10> added{};
    // The number group carries over from entry to entry: a title number of 214 selects group 2,
    // and a following title without a number from 100 to 999 stays under MMC200. The order of the
    // list therefore decides where such entries land.
    int current = 0;
    for (const MmcListEntry& e : gMmcList) {
        if (e.mmc_group == kOnLineGroup)
            continue;
        // Entries without a prefix are dropped before their number is read, so they do not change
        // the current number group.
        const QString prefix = groupPrefix(e.mmc_group);
        if (prefix.isEmpty())
            continue;
        const int n = static_cast<int>(vb::Val(MmcTitleKey(e.text)));
        if (n >= 100 && n <= 999)
            current = n / 100;
        if (current == 0)
            continue;  // no number group yet: a title that does not begin with 100..999
        const QString key = QString::fromLatin1(kGroups[static_cast<size_t>(current)].numberKey);
        if (!added[static_cast<size_t>(current)]) {
            // Drops the "MMC" of the key, so MMC200 is shown as "200...".
            builder.addGroup(key, key.mid(3) + QStringLiteral("..."));
            added[static_cast<size_t>(current)] = true;
        }
        // The leaf's prefix comes from its own function group, not from its parent: entry 17 of
        // group 3 with number 214 sits under MMC200 with the key "co17".
        builder.addLeaf(key, prefix + QString::number(e.index), e.text);
    }
}

void addOnLineGroup(TreeBuilder& builder)
{
    bool added = false;
    for (const MmcListEntry& e : gMmcList) {
        if (e.mmc_group != kOnLineGroup)
            continue;
        // The group node is made at the first on-line entry, so a list without any adds no empty
        // group.
        if (!added) {
            builder.addGroup(kOnLineKey, LoadTitleString(kGroupTextBase + kOnLineGroup));
            added = true;
        }
        builder.addLeaf(kOnLineKey, kOnLineKey + QString::number(e.index), e.text);
    }
}

} // namespace

void AttachTreePane(const MmcTreePane& pane)
{
    AttachedPane& a = attached();
    a.tree = pane.tree;
    a.modeLabel = pane.modeLabel;
    a.pane = pane.pane;
    // Without a tree the view is passed on with no refresh function. The function captures nothing
    // and looks up the record at each call, so it does not hold on to this pane.
    MmcListView v;
    if (pane.tree)
        v.refreshTree = [] { RefreshTree(); };
    SetMmcListView(std::move(v));
}

MmcTreePane AttachedTreePane()
{
    const AttachedPane& a = attached();
    return MmcTreePane{a.tree.data(), a.modeLabel.data(), a.pane.data()};
}

void BuildTreeView(QTreeWidget& tree)
{
    // Deletes every item, so node pointers kept from before a build are no longer valid; look
    // nodes up again by key.
    tree.clear();
    tree.setHeaderHidden(true);
    tree.setRootIsDecorated(true);  // lines at the root, plus and minus signs
    TreeBuilder builder(tree);
    if (gTreeMode)
        buildByFunction(builder);
    else
        buildByNumber(builder);
    if (gOnLine)
        addOnLineGroup(builder);
}

void BuildTreeView()
{
    if (QTreeWidget* tree = attached().tree.data())
        BuildTreeView(*tree);
}

void RefreshTree()
{
    AttachedPane& a = attached();
    if (a.modeLabel)
        a.modeLabel->setText(LoadTitleString(gTreeMode ? kLayoutTextByFunction : kLayoutTextByNumber));
    BuildTreeView();
    // The layout is stored even when no tree is attached.
    SaveRegistryValue(QString(kSettingsApp), QString(kSectionFormDef), QStringLiteral("MENUDISPLAY"),
                      gTreeMode ? QStringLiteral("1") : QStringLiteral("0"));
    if (a.pane && a.pane->isHidden())
        a.pane->show();
}

QString TreeNodeKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kTreeKeyRole).toString() : QString();
}

QTreeWidgetItem* FindTreeNode(QTreeWidget& tree, const QString& key)
{
    if (key.isEmpty())
        return nullptr;
    // Two levels are enough, because the builders never put a node under a leaf.
    for (int i = 0; i < tree.topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree.topLevelItem(i);
        if (TreeNodeKey(top) == key)
            return top;
        for (int j = 0; j < top->childCount(); ++j) {
            if (TreeNodeKey(top->child(j)) == key)
                return top->child(j);
        }
    }
    return nullptr;
}

int TreeLeafIndex(const QString& key)
{
    // "st" and "on" are too short and "MMC100" is refused by its start, while "tr17" goes on to
    // give 17. The index is not compared with the length of gMmcList.
    if (key.size() < 3 || key.startsWith(QLatin1String("MMC")))
        return -1;
    bool ok = false;
    const int index = key.mid(2).toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

} // namespace q40
