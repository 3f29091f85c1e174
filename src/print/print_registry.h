#pragma once

namespace q40 {

namespace print {
class PrintContext;
}

// A print layout of an MMC group (PrintDataOfMmc_100, PrintDataOfMmc_110, ...): appends the
// lines of the MMC's layout to the open document, reading the print grid through the
// context. A number the group has no layout for appends nothing.
using PrintLayout = void (*)(print::PrintContext& print, int mmc);

// The print groups, named after their layouts. Which MMCs each prints is said by the table of
// the MMC groups (mmc/mmc_groups.h), beside the dispatch row that fills them.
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

// The group whose layout prints an MMC (GroupOfMmc); every number reaches some group.
PrintGroup PrintGroupOf(int mmc);

// Installs (or replaces) the layout of a group. The groups of this build are registered
// before the first look-up (RegisterBuiltInPrintLayouts); tests may install their own.
void RegisterPrintLayout(PrintGroup group, PrintLayout layout);
// The group's layout, or nullptr while the group has none: its MMCs then print the page
// header and footer alone.
PrintLayout FindPrintLayout(PrintGroup group);

// Registers the MMC groups, whose registrations bring their print layouts
// (builtin_print_layouts.cpp).
void RegisterBuiltInPrintLayouts();

} // namespace q40
