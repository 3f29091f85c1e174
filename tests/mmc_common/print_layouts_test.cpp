// The MMCs' own print layouts: the print frames of 830-849 and from 850 up print each MMC by a
// layout its description holds, and run only a layout written for them, so a layout left out or
// written for the other frame would print nothing without a word.
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"
#include "sheet/sheet_window.h"
#include "tree_mmcs.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

namespace q40::test {
namespace {

bool printsOwnLayouts(PrintGroup group)
{
    return group == PrintGroup::Mmc830 || group == PrintGroup::Mmc850;
}

bool printIsOff(const MmcProcs& procs)
{
    return std::find(procs.buttonsOff.begin(), procs.buttonsOff.end(), SheetButton::Print) != procs.buttonsOff.end();
}

TEST(MmcPrintLayouts, EveryMmcOfAFrameOfOwnLayoutsPrintsWithALayoutOfThatFrame)
{
    int layouts = 0;
    for (const int mmc : MmcsOfTheTreeAndTheirOwn()) {
        const MmcProcs* procs = FindMmc(mmc);
        if (!procs)
            continue;   // the registry's own test names it
        const PrintGroup group = PrintGroupOf(mmc);
        if (!printsOwnLayouts(group)) {
            EXPECT_FALSE(procs->printLayout) << "MMC " << mmc << " holds a layout its print group's frame never runs";
            EXPECT_FALSE(procs->printsNoLines) << "MMC " << mmc << " prints with its print group's layout";
            continue;
        }
        if (printIsOff(*procs))
            continue;   // the sheet is not printed
        if (procs->printsNoLines) {
            EXPECT_FALSE(procs->printLayout) << "MMC " << mmc << " has a layout and a reason for printing no line";
            EXPECT_GT(std::strlen(procs->printsNoLines), 20u) << "MMC " << mmc << ": no reason given";
            continue;
        }
        if (!procs->printLayout) {
            ADD_FAILURE() << "MMC " << mmc << " prints in the frame of " << int(group) << " without a layout";
            continue;
        }
        EXPECT_EQ(procs->printLayout->frame(), group) << "MMC " << mmc << " holds a layout of another frame";
        EXPECT_EQ(OwnPrintLayout(mmc, group), procs->printLayout.get());
        ++layouts;
    }
    EXPECT_GT(layouts, 30);
}

} // namespace
} // namespace q40::test
