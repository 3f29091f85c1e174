// Retyping changes nothing: in every MMC of the tree, every editable cell of the first, a middle
// and the last row of each slice given its own shown text again, typed and pasted, straight and
// after another text, then saved, stores what the sheet stored before.
#include "unchanged_save/listed_changes.h"
#include "unchanged_save/retype_pass.h"
#include "unchanged_save/check_split.h"

namespace q40::test {
namespace {

// What retyping a cell changes on purpose, as the system expects. Each test runs on one file, so
// a listed change that no file shows any more is not found by the test: the list is kept by hand.
const ChangeList kRetypedChanges = {
    {724, "724", {"tenant1_no", "tenant2_no"}, "a station port has a number in one tenant only: a number typed, or emptied, in one tenant's column empties the port's number in the other"},
    {746, "746", {"tenant_no"}, "the table holds one record, written by the last save with its tenant: saving one tenant's slice replaces the other's"},
    {801, "801", {"password"}, "the cell shows a mask for the stored password; the mask typed after another text is a new password of four stars (a save keeps the stored password only while the cell was not edited)"},
    {810, "810", {}, "saving any page replaces the whole table by the records of that page"},
    {704, "704", {"code1", "code2", "code3", "code4", "code5", "code6", "code7", "code8", "code9", "code10", "code11", "code12"}, "a blank cell stores 255, which shows as the text of code 0, which the next save stores"},
};

class Retyping : public RetypePass, public ::testing::WithParamInterface<BlockOnFile> {};

// The MMCs of a block in turn over one file: each saved without an edit first (what that save
// stores is the unchanged-save check's), then retyped slice by slice.
TEST_P(Retyping, RetypedCellsKeepWhatIsStored)
{
    const ConfigurationFile& file = CheckedFiles().at(GetParam().file);
    TableComparison comparison(kRetypedChanges, ChangedRows);
    useConfiguration(file);
    if (HasFatalFailure())
        return;
    for (const int mmc : GetParam().block.mmcs) {
        if (saveEverySlice(mmc) != PassOutcome::Saved)
            continue;
        retypeEverySlice(mmc, [&](int m, const QString& slice, const FileState& before, const FileState& after) {
            comparison.expectKept(m, file.name + std::string(", ") + slice.toStdString() + ": the retyped save moved",
                                  before, after);
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Tree, Retyping, ::testing::ValuesIn(EveryBlockOnEveryFile()), BlockOnFileTestName);

} // namespace
} // namespace q40::test
