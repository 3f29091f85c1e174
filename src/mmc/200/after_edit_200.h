#pragma once

namespace q40 {

// The after-edit rules of the sheets of the 200 group that the rule tables cannot express:
// MMC 217 (station pairs), 219 (a new key clears its row) and 222 (stations of type 5 only).
// Registered once with the editing rules.
void RegisterAfterEditRules_200();

} // namespace q40
