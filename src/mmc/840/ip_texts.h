#pragma once
#include <array>

// Numbers shared by the sheets, rules and print layouts of the IP station group.
namespace q40 {

// MMC 841: the passcode rows, masked in prints and in a sheet printed to a file.
inline constexpr std::array<int, 2> kPasscodeRows = {28, 34};
inline constexpr char kPasscodeMask[] = "****";

} // namespace q40
