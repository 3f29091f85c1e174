// Sheets agree: every MMC of the tree saved without an edit in turn over one file, then the
// whole round again: no save of the second round moves anything. Two sheets that show one
// stored value differently each write their own over the other's at every round; an MMC saved
// twice on its own, as the unchanged-save check saves it, cannot see that.
#include "unchanged_save/check_split.h"
#include "unchanged_save/listed_changes.h"
#include "unchanged_save/save_passes.h"
#include "unchanged_save/tree_mmcs.h"

namespace q40::test {
namespace {

// What a save of the second round changes on purpose, as the system expects. Each test runs on
// one file, so a listed change that no file shows any more is not found by the test: the list
// is kept by hand.
const ChangeList kSecondRoundChanges = {
    {704, "704", {"code1", "code2", "code3", "code4", "code5", "code6", "code7", "code8", "code9", "code10", "code11", "code12"}, "a blank cell stores 255, which shows as the text of code 0, which the next save stores"},
    {217, "100", {}, "the save hands each stored pair's settings to the partner's port: what the first round's save of this table wrote for the stored port (0 for a field not set) reaches its partner at the second"},
    {217, "102", {}, "as for table 100: the stored port's settings, as the first round wrote them, reach the partner's port"},
    {217, "301", {}, "as for table 100: the stored port's settings, as the first round wrote them, reach the partner's port"},
    {217, "310", {}, "as for table 100: the stored port's settings, as the first round wrote them, reach the partner's port"},
    {217, "614", {}, "as for table 100: the stored port's settings, as the first round wrote them, reach the partner's port"},
    {217, "743", {}, "as for table 100: the stored port's settings, as the first round wrote them, reach the partner's port"},
    {414, "414", {}, "MMC 427's unchanged save gives a pair of trunk ports without a record code 1 and device code 24, which brings onto this sheet ports that its first round did not show; their fields not set show 0, which the save stores"},
};

class SheetsAgree : public SavePasses, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SheetsAgree, ASecondRoundOfUnchangedSavesMovesNothing)
{
    const ConfigurationFile& file = CheckedFiles().at(GetParam());
    useConfiguration(file);
    if (HasFatalFailure())
        return;
    const std::vector<int> mmcs = TreeMmcs();
    for (const int mmc : mmcs)
        saveEverySlice(mmc);
    TableComparison comparison(kSecondRoundChanges, ChangedRows);
    FileState current = CaptureFile(filePath());
    for (const int mmc : mmcs) {
        if (saveEverySlice(mmc) != PassOutcome::Saved)
            continue;
        FileState before = std::move(current);
        current = CaptureFile(filePath());
        comparison.expectKept(mmc, "after a round of every sheet, saving it again moved", before, current);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SheetsAgree, ::testing::Range(std::size_t(0), CheckedFiles().size()), FileTestName);

} // namespace
} // namespace q40::test
