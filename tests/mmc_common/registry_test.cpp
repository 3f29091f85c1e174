// The registry of the MMCs' descriptions: every MMC of the tree has a fill or a reason why its
// sheet needs none, the rule rows find the MMCs' own checks in their descriptions, and a run of
// the group list registers each MMC once.
#include "common/program_db_copies.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/mmc_groups.h"
#include "platform/db/database.h"
#include "tree_mmcs.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstring>
#include <set>

namespace q40::test {
namespace {

// A forgotten registration would open an empty sheet that no other test notices.
TEST(MmcRegistry, EveryMmcOfTheTreeHasAFillOrSaysWhyItNeedsNone)
{
    const std::set<int> tree = MmcsOfTheTreeAndTheirOwn();
    ASSERT_GT(tree.size(), 200u);
    ASSERT_TRUE(tree.contains(7091) && tree.contains(7092));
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

// A cell whose rule row asks for the MMC's own check (AfterEdit digit 6, or 7 with a text) is
// let through unchecked when the MMC's description holds no after-edit rule, so a sheet
// registered without the rules its group declared for it shows here.
TEST(MmcRegistry, EveryMmcWhoseRuleRowsAskForItsOwnCheckHasItInItsDescription)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ref.mdb"));
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("SheetInfo_Q40.mdb"), path));
    const auto reference = db::Database::open(path);
    const auto rows = reference->openRecordset(QStringLiteral("SELECT mmc_no, rules FROM AfterEdit"));
    std::set<int> asking;
    for (; !rows->eof(); rows->moveNext()) {
        const QString digits = rows->field(QStringLiteral("rules")).toString();
        if (digits.contains(QLatin1Char('6')) || digits.contains(QLatin1Char('7')))
            asking.insert(rows->field(QStringLiteral("mmc_no")).toInt());
    }
    ASSERT_GT(asking.size(), 20u);
    for (const int mmc : asking) {
        const MmcProcs* procs = FindMmc(mmc);
        if (!procs || !procs->fill)
            continue;   // no sheet of this build
        EXPECT_TRUE(procs->rules.afterEdit) << "MMC " << mmc << ": its rule rows ask for a check its description lacks";
    }
}

TEST(MmcRegistry, AnMmcRegisteredTwiceInOneRunOfTheGroupsIsRefusedAndReported)
{
    // Numbers of no group and no tree entry, so that what stays registered reaches no sheet.
    const std::vector<int> twice = RunMmcRegistrationPass([] {
        RegisterMmc(9901, {});
        RegisterMmc(9902, {.rules = {.withoutDigit = true}});
        RegisterMmc(9903, {});
        RegisterMmc(9901, {});
        RegisterMmc(9902, {.rules = {.withoutDigit = false}});
    });
    EXPECT_EQ(twice, (std::vector<int>{9901, 9902}));
    ASSERT_NE(FindMmc(9902), nullptr);
    EXPECT_TRUE(FindMmc(9902)->rules.withoutDigit) << "the first registration is kept, the second refused";
    // Outside a run a registration replaces the earlier one, as a test does.
    RegisterMmc(9902, {});
    EXPECT_FALSE(FindMmc(9902)->rules.withoutDigit);
    EXPECT_TRUE(RunMmcRegistrationPass([] {}).empty());
}

// A description that lost its mark would hide its MMC from every tenant the permission table
// does not name, and one marked by mistake would show it to all of them.
TEST(MmcRegistry, TheMmcsShownToEveryTenantAre830831845And848)
{
    std::vector<int> shown;
    for (const int mmc : DescribedMmcs()) {
        if (FindMmc(mmc)->shownToEveryTenant)
            shown.push_back(mmc);
    }
    EXPECT_EQ(shown, (std::vector<int>{830, 831, 845, 848}));
}

TEST(MmcRegistry, TheGroupsRegisterEachMmcOnce)
{
    // RegisterMmcGroups stops the program on a number registered twice, in every build.
    const std::vector<int> twice = RegisterMmcGroups();
    EXPECT_TRUE(twice.empty()) << "MMC " << (twice.empty() ? 0 : twice.front()) << " is registered twice";
}

} // namespace
} // namespace q40::test
