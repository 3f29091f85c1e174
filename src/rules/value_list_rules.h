#pragma once

// The per-MMC value lists (SetComboListOfMmc): lists that depend on another cell, the group,
// the cabinet and slot of a card, the country, the database version, the link or data of the
// configuration.
namespace q40 {

// Registers the list of every MMC that has one (RegisterValueListOfMmc).
void RegisterValueListRules();

} // namespace q40
