#pragma once
#include "unchanged_save/save_passes.h"
#include "unchanged_save/table_rows.h"
#include "platform/clipboard.h"
#include <memory>

namespace q40 {
class GridView;
}

namespace q40::test {

// A pass that gives every editable cell tried its own shown text again, as a user would,
// before each slice is saved: in the first, a middle and the last shown row of the slice, every
// shown column, of the sheet's grid and of its second grid where one is shown. Each cell takes
// its text typed (or chosen in its list) and pasted; and, since the editing rules pass over a
// text that is the one the cell had, typed and pasted once more after another text (the text
// another tried row shows in the column, or the empty text), so that its rules run on its own
// text and whatever they write into other cells is saved too.
class RetypePass : public SavePasses {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the MMC and retypes each slice that Save is on for, saving it; `afterSave` is
    // called with the slice and the file as it was before the slice was retyped and after its
    // save.
    using SliceSaved =
        std::function<void(int mmc, const QString& slice, const FileState& before, const FileState& after)>;
    PassOutcome retypeEverySlice(int mmc, const SliceSaved& afterSave);

private:
    void retypeShownSlice();
    void retypeCell(GridView& view, int row, int col, const QString& other);

    MemoryClipboard board_;
    std::unique_ptr<ScopedClipboard> scopedBoard_;
};

} // namespace q40::test
