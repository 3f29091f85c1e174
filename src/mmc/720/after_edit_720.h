#pragma once

// The editing rules of the group's sheets, each kept in its MMC's description: the number
// plan's number check and editable tenant column (MMC 724), the key function and value cells of
// the key sheets (MMC 722 and 723) and the lists of 726-734.
namespace q40 {

void RegisterNumberPlanRule_724();
void RegisterKeyRules_722();
void RegisterEditingRules_720();

} // namespace q40
