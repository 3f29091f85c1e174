#pragma once

namespace q40 {

// The after-edit rules that the rule tables cannot express of MMC 315 (two stations of one
// device kind; Save only while both are given), 411 (the sub-kind follows the line kind), 420
// (a mode empties its count; the count's range follows the mode), 426 (a target of line type
// 4260 and its kind text), 500 and 501 (the ranges of the tenant items and timers). Registered
// with the trunk group.
void RegisterAfterEditRules_400();

} // namespace q40
