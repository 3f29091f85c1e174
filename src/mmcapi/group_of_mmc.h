#pragma once
#include <span>

// Which group an MMC belongs to: the dispatch row that fills and saves it and the print group
// whose layout prints it. The table is the MMC groups' own (mmc/mmc_groups.cpp), handed in when
// they are registered; the sheet and the print read it here.
namespace q40 {

// The dispatch rows, named by the first number of their ranges (860: the row of 860-899).
enum class SheetGroup {
    G100 = 100,
    G200 = 200,
    G300 = 300,
    G400 = 400,
    G500 = 500,
    G600 = 600,
    G700 = 700,
    G720 = 720,
    G740 = 740,
    G760 = 760,
    G800 = 800,
    G820 = 820,
    G840 = 840,
    G860 = 860,
    G900 = 900,
};

// The print groups, named after the first MMC of their layouts.
enum class PrintGroup {
    Mmc100 = 100,
    Mmc110 = 110,
    Mmc200 = 200,
    Mmc300 = 300,
    Mmc400 = 400,
    Mmc500 = 500,
    Mmc600 = 600,
    Mmc700 = 700,
    Mmc720 = 720,
    Mmc740 = 740,
    Mmc800 = 800,
    Mmc830 = 830,
    Mmc850 = 850,
};

// The two groups of an MMC. They differ where a number fills with one range and prints with
// another (820-829 fill with the 820s and print with the 800s).
struct MmcGroupOf {
    SheetGroup row;
    PrintGroup print;
};

// One line of the table: the MMCs first..last and their groups.
struct MmcGroupLine {
    int first;
    int last;
    SheetGroup row;
    PrintGroup print;
};

// Installs the table: the lines are tested in order and the first that holds a number wins; a
// number in none belongs to `outside`. The lines must outlive every look-up.
void SetMmcGroupTable(std::span<const MmcGroupLine> lines, MmcGroupOf outside);
// The groups of an MMC by the table installed.
MmcGroupOf GroupOfMmc(int mmc);

} // namespace q40
