#pragma once
#include "platform/grid/list_box_model.h"
#include <QString>
#include <vector>

namespace q40 {

class GridModel;

// The print-range selection without its window (frmSelect): the keys of the print grid's
// rows (or, for a few MMCs, columns) in two lists, keys left out and keys to print; OK
// narrows the print grid to the keys chosen.
//
// Each list item carries the index of its key entry (ItemData), so that two keys with the
// same text move one by one, each to where it was sent.
class RangeSelection {
public:
    enum Button { AddAll = 0,
                  Add = 1,
                  DeleteAll = 2,
                  Delete = 3,
                  OK = 4,
                  Cancel = 5 };

    // Lists the keys of every row (column) of the grid beyond the fixed ones, all left out.
    RangeSelection(GridModel& grdPrint, int mmc);

    // Whether the MMC's keys are columns, and the row (column) whose cells hold the keys, as its
    // description says (MmcProcs::printKeysAreColumns, printKeyIndex).
    static bool KeysAreColumns(int mmc);
    static int KeyIndex(int mmc);

    ListBoxModel& lstInput() { return input_; }    // keys left out
    ListBoxModel& lstOutput() { return output_; }  // keys to print

    void addAll();
    // The selected items of lstInput move to the end of lstOutput; nothing happens while
    // lstInput has no current item.
    void add();
    void deleteAll();
    void remove();
    // Row heights 300 for the rows whose key was chosen and 0 for the others (column widths
    // 1400 and 0); the fixed rows and columns are never touched. The caller then rebuilds the
    // document.
    void applyToGrid();

    struct Entry {
        QString text;
        bool selected = false;
    };
    const std::vector<Entry>& entries() const { return entries_; }

    static constexpr int kPrintedRowHeight = 300;
    static constexpr int kPrintedColWidth = 1400;

private:
    void move(ListBoxModel& from, ListBoxModel& to, bool selected);
    void refill(ListBoxModel& list, bool selected);
    QString keyOf(int index) const;   // the trimmed key of a row (column) of the grid

    GridModel& grid_;
    bool byColumns_;
    int keyIndex_;
    std::vector<Entry> entries_;
    ListBoxModel input_;
    ListBoxModel output_;
};

} // namespace q40
