/*
 * Keeps an entry table and two lists in step: the constructor fills the table from the grid, and
 * each move carries the entry's number along and records its side in the selected flag. The grid
 * itself stays unchanged until applyToGrid, which compares the texts in the output list with keys
 * read anew from the grid. The grid is held by reference, so it must outlive this object.
 */
#include "print/range_selection.h"
#include "mmcapi/mmc_registry.h"
#include "platform/grid/grid_model.h"
#include "platform/vb/runtime.h"

namespace q40 {

bool RangeSelection::KeysAreColumns(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    return procs && procs->printKeysAreColumns;
}

int RangeSelection::KeyIndex(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    // A number without a description gets the key index that a default MmcProcs has.
    return procs ? procs->printKeyIndex : MmcProcs{}.printKeyIndex;
}

RangeSelection::RangeSelection(GridModel& grdPrint, int mmc)
    : grid_(grdPrint), byColumns_(KeysAreColumns(mmc)), keyIndex_(KeyIndex(mmc))
{
    input_.setMultiSelect(int(MultiSelect::Extended));
    output_.setMultiSelect(int(MultiSelect::Extended));
    const int first = byColumns_ ? grid_.fixedCols() : grid_.fixedRows();
    const int count = byColumns_ ? grid_.cols() : grid_.rows();
    // Entries count from 0 after the fixed rows: with one fixed row, grid row 1 is entry 0.
    for (int i = first; i < count; ++i) {
        entries_.push_back({keyOf(i), false});
        const int item = input_.addItem(entries_.back().text);
        input_.setItemData(item, int(entries_.size()) - 1);
    }
}

QString RangeSelection::keyOf(int index) const
{
    return vb::Trim(byColumns_ ? grid_.textMatrix(keyIndex_, index) : grid_.textMatrix(index, keyIndex_));
}

// Rebuilds a list in entry order, which is the grid's order, from the flags alone; the flags must
// be up to date before the call.
void RangeSelection::refill(ListBoxModel& list, bool selected)
{
    list.clear();
    for (size_t e = 0; e < entries_.size(); ++e) {
        if (entries_[e].selected == selected) {
            const int item = list.addItem(entries_[e].text);
            list.setItemData(item, int(e));
        }
    }
}

// The source list is rebuilt after the loop, since removing items inside it would shift the
// indexes still to be visited. With A, B and C in the source and B selected, B goes to the end of
// the target, its flag changes, and the refill leaves A and C.
void RangeSelection::move(ListBoxModel& from, ListBoxModel& to, bool selected)
{
    for (int i = 0; i < from.listCount(); ++i) {
        if (!from.selected(i))
            continue;
        const int entry = from.itemData(i);
        const int item = to.addItem(from.list(i));
        to.setItemData(item, entry);
        entries_[size_t(entry)].selected = selected;
    }
    refill(from, !selected);
}

void RangeSelection::addAll()
{
    // Items already in lstOutput keep their places and the rest follow, so its order is that of
    // choosing, not of the grid.
    for (int i = 0; i < input_.listCount(); ++i) {
        const int item = output_.addItem(input_.list(i));
        output_.setItemData(item, input_.itemData(i));
    }
    input_.clear();
    for (Entry& e : entries_)
        e.selected = true;
}

void RangeSelection::add()
{
    if (input_.listIndex() < 0)
        return;
    move(input_, output_, true);
}

void RangeSelection::deleteAll()
{
    // Returned items go to the end of lstInput, possibly out of grid order; the next add that
    // moves something sorts the list again through refill.
    for (int i = 0; i < output_.listCount(); ++i) {
        const int item = input_.addItem(output_.list(i));
        input_.setItemData(item, output_.itemData(i));
    }
    output_.clear();
    for (Entry& e : entries_)
        e.selected = false;
}

void RangeSelection::remove()
{
    if (output_.listIndex() < 0)
        return;
    move(output_, input_, false);
}

void RangeSelection::applyToGrid()
{
    QStringList chosen;
    // With nothing chosen the list is empty, and each row or column beyond the fixed ones is set
    // to 0.
    for (int i = 0; i < output_.listCount(); ++i)
        chosen << output_.list(i);
    const int first = byColumns_ ? grid_.fixedCols() : grid_.fixedRows();
    const int count = byColumns_ ? grid_.cols() : grid_.rows();
    for (int i = first; i < count; ++i) {
        // Every row (column) whose key equals a chosen text prints: a text shared by two
        // rows prints both.
        const bool printed = chosen.contains(keyOf(i), Qt::CaseSensitive);
        // Both outcomes are written, so applying another choice later brings back rows or columns
        // that were set to 0 before.
        if (byColumns_)
            grid_.setColWidth(i, printed ? kPrintedColWidth : 0);
        else
            grid_.setRowHeight(i, printed ? kPrintedRowHeight : 0);
    }
}

} // namespace q40
