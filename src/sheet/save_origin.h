#pragma once

// Who started the save that runs: true for the Save command (or the question of Close), false
// for the question a change of page or tenant asks. The on-line MMC 845 save asks about a
// changed wireless mode only for the former.
namespace q40 {

inline bool gSaveByCommand = true;

} // namespace q40
