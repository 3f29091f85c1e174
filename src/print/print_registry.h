#pragma once

namespace q40 {

namespace print {
class PrintContext;
}

// A print layout of an MMC group (PrintDataOfMmc_100, PrintDataOfMmc_110, ...): appends the
// lines of the MMC's layout to the open document, reading the print grid through the
// context. A number the group has no layout for appends nothing.
using PrintLayout = void (*)(print::PrintContext& print, int mmc);

// The print groups, named after their layouts: the MMC ranges the print window hands to
// each group's layout.
enum class PrintGroup {
    Mmc100 = 100,  // 100-109
    Mmc110 = 110,  // 110-199
    Mmc200 = 200,  // 200-299
    Mmc300 = 300,  // 300-399 and 433
    Mmc400 = 400,  // 400-499 (not 433) and 4251
    Mmc500 = 500,  // 500-599
    Mmc600 = 600,  // 600-699
    Mmc700 = 700,  // 700-719, 7091, 7092
    Mmc720 = 720,  // 720-739
    Mmc740 = 740,  // 740-799
    Mmc800 = 800,  // 800-829 and 8051
    Mmc830 = 830,  // 830-849
    Mmc850 = 850,  // every other number
};

// The group whose layout prints an MMC: the ranges are tested in the order above and the
// first that matches wins; every number reaches some group.
PrintGroup PrintGroupOf(int mmc);

// Installs (or replaces) the layout of a group. The groups of this build are registered
// before the first look-up (RegisterBuiltInPrintLayouts); tests may install their own.
void RegisterPrintLayout(PrintGroup group, PrintLayout layout);
// The group's layout, or nullptr while the group has none: its MMCs then print the page
// header and footer alone.
PrintLayout FindPrintLayout(PrintGroup group);

// Defined beside the list of the groups' layouts (builtin_print_layouts.cpp): each MMC group
// that has print layouts adds its line there.
void RegisterBuiltInPrintLayouts();

} // namespace q40
