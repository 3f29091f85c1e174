// The registry of the MMCs' descriptions: every MMC of the tree has a fill or a reason why its
// sheet needs none, and a run of the group list registers each MMC once.
#include "mmc/common/mmc_registry.h"
#include "mmc/mmc_groups.h"
#include "tree_mmcs.h"
#include <gtest/gtest.h>
#include <cstring>
#include <set>

namespace q40::test {
namespace {

// A forgotten registration would open an empty sheet that no other test notices.
TEST(MmcRegistry, EveryMmcOfTheTreeHasAFillOrSaysWhyItNeedsNone)
{
    const std::set<int> tree = MmcsOfTheTree();
    ASSERT_GT(tree.size(), 200u);
    for (const int mmc : tree) {
        const MmcProcs* procs = FindMmc(mmc);
        if (!procs) {
            ADD_FAILURE() << "MMC " << mmc << " has no description";
            continue;
        }
        EXPECT_TRUE(procs->fill || procs->layoutOnly) << "MMC " << mmc << " has neither a fill nor a reason";
        EXPECT_FALSE(procs->fill && procs->layoutOnly) << "MMC " << mmc << " has a fill and a reason for none";
        EXPECT_FALSE(procs->save && !procs->fill) << "MMC " << mmc << " saves a sheet it does not fill";
        if (procs->layoutOnly) {
            EXPECT_GT(std::strlen(procs->layoutOnly), 20u) << "MMC " << mmc << ": no reason given";
        }
    }
}

TEST(MmcRegistry, AnMmcRegisteredTwiceInOneRunOfTheGroupsIsReported)
{
    // Numbers of no group and no tree entry, so that what stays registered reaches no sheet.
    const std::vector<int> twice = RunMmcRegistrationPass([] {
        RegisterMmc(9901, {});
        RegisterMmcRules(9902, {});
        RegisterMmc(9903, {});
        RegisterMmcRules(9903, {});   // the rules of a described MMC are a registration of their own
        RegisterMmc(9901, {});
        RegisterMmcRules(9902, {});
    });
    EXPECT_EQ(twice, (std::vector<int>{9901, 9902}));
    // Outside a run a registration replaces the earlier one, as a test does.
    EXPECT_TRUE(RunMmcRegistrationPass([] {}).empty());
}

TEST(MmcRegistry, TheGroupsRegisterEachMmcOnce)
{
    // A debug build stops in RegisterMmcGroups on a number registered twice; a release build
    // returns it.
    const std::vector<int> twice = RegisterMmcGroups();
    EXPECT_TRUE(twice.empty()) << "MMC " << (twice.empty() ? 0 : twice.front()) << " is registered twice";
}

} // namespace
} // namespace q40::test
