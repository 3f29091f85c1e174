#include "print/range_selection.h"
#include "platform/grid/grid_model.h"
#include "platform/vb/runtime.h"
#include <algorithm>
#include <array>

namespace q40 {

namespace {

constexpr std::array kColumnKeyMmcs = {601, 603, 604, 605, 615, 807};

// The sheets whose keys sit in row or column 0 (entry numbers, names); the others in 1.
constexpr std::array kKeyIndexZeroMmcs = {105, 117, 118, 303, 304, 432, 512, 515, 610, 615, 702, 703, 705, 707,
                                          708, 709, 710, 760, 761, 765, 802, 803, 804, 806, 820, 824, 832, 848,
                                          851, 852, 997, 7091, 7092};

template <typename List>
bool contains(const List& list, int mmc)
{
    return std::find(list.begin(), list.end(), mmc) != list.end();
}

} // namespace

bool RangeSelection::KeysAreColumns(int mmc)
{
    return contains(kColumnKeyMmcs, mmc);
}

int RangeSelection::KeyIndex(int mmc)
{
    if (contains(kKeyIndexZeroMmcs, mmc) || (mmc >= 713 && mmc <= 734))
        return 0;
    return 1;
}

RangeSelection::RangeSelection(GridModel& grdPrint, int mmc)
    : grid_(grdPrint), byColumns_(KeysAreColumns(mmc)), keyIndex_(KeyIndex(mmc))
{
    input_.setMultiSelect(int(MultiSelect::Extended));
    output_.setMultiSelect(int(MultiSelect::Extended));
    const int first = byColumns_ ? grid_.fixedCols() : grid_.fixedRows();
    const int count = byColumns_ ? grid_.cols() : grid_.rows();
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
    for (int i = 0; i < output_.listCount(); ++i)
        chosen << output_.list(i);
    const int first = byColumns_ ? grid_.fixedCols() : grid_.fixedRows();
    const int count = byColumns_ ? grid_.cols() : grid_.rows();
    for (int i = first; i < count; ++i) {
        // Every row (column) whose key equals a chosen text prints: a text shared by two
        // rows prints both.
        const bool printed = chosen.contains(keyOf(i), Qt::CaseSensitive);
        if (byColumns_)
            grid_.setColWidth(i, printed ? kPrintedColWidth : 0);
        else
            grid_.setRowHeight(i, printed ? kPrintedRowHeight : 0);
    }
}

} // namespace q40
