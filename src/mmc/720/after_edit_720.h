#pragma once

// The editing rules of the group's sheets: the number plan's number check (MMC 724) and the
// key function and value cells of the key sheets (MMC 722 and 723).
namespace q40 {

void RegisterNumberPlanRule_724();
void RegisterKeyRules_722();

} // namespace q40
