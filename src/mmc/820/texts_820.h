#pragma once

// Language texts of the network sheets.
namespace q40::texts820 {

constexpr int FirstEntryLabel = 9229;   // row 1 of MMC 820
constexpr int EntryLabel = 9230;        // the other rows of MMC 820, followed by the entry number
constexpr int AllClasses = 8612;        // the group entry of MMC 823 that stands for every class
constexpr int NoPortEntry = 31103;      // MMC 829 saved without a chosen port entry
constexpr int NoClassEntry = 31105;     // MMC 823 saved without a class in the selector

} // namespace q40::texts820
