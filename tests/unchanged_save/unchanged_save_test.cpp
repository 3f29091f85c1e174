// A save without an edit keeps what is stored: every MMC of the tree, opened and saved slice by
// slice without an edit, then opened and saved again, leaves every table of the configuration as
// the first save left it; and on a new file the first save already keeps every row there was.
#include "unchanged_save/listed_changes.h"
#include "unchanged_save/save_passes.h"
#include "unchanged_save/tree_mmcs.h"

namespace q40::test {
namespace {

// Of the second save, on every file.
const ChangeList kSecondSaveChanges = {
    {704, "704", {"code1", "code2", "code3", "code4", "code5", "code6", "code7", "code8", "code9", "code10", "code11", "code12"}, "a blank cell stores 255, which shows as the text of code 0, which the next save stores"},
};

// Of the first save of a new file, which may add rows but changes none there was otherwise.
const ChangeList kFirstSaveChanges = {};

class UnchangedSave : public SavePasses, public ::testing::WithParamInterface<int> {};

TEST_P(UnchangedSave, SavesWithoutAnEditKeepWhatIsStored)
{
    const int mmc = GetParam();
    TableComparison second(kSecondSaveChanges, MovedRows);
    TableComparison first(kFirstSaveChanges, LostRows);
    bool opened = false;
    bool refused = false;   // an option of the file kept it closed, and the user was told
    for (const ConfigurationFile& file : CheckedFiles()) {
        SCOPED_TRACE(file.name);
        useConfiguration(file);
        if (HasFatalFailure())
            return;
        const FileState made = CaptureFile(filePath());
        const PassOutcome firstPass = saveEverySlice(mmc);
        opened = opened || firstPass == PassOutcome::NothingSaved || firstPass == PassOutcome::Saved;
        refused = refused || firstPass == PassOutcome::Refused;
        if (firstPass != PassOutcome::Saved)
            continue;
        const FileState firstSaved = CaptureFile(filePath());
        if (file.kind == FileKind::New)
            first.expectKept(mmc, "the first save changed rows of", made, firstSaved);
        EXPECT_EQ(saveEverySlice(mmc), PassOutcome::Saved) << "MMC " << mmc << ": the second pass did not save";
        second.expectKept(mmc, "the second save moved", firstSaved, CaptureFile(filePath()));
    }

    // An MMC that no file opens would pass untried.
    EXPECT_TRUE(opened || refused) << "MMC " << mmc << " opened on none of the files";
    second.expectListedShown(mmc, "second save");
    first.expectListedShown(mmc, "first save");
}

INSTANTIATE_TEST_SUITE_P(Tree, UnchangedSave, ::testing::ValuesIn(TreeMmcs()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

} // namespace
} // namespace q40::test
