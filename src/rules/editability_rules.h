#pragma once

// The per-MMC editability rules (the step of SetEditableOfCell after the KeyPressEdit digit):
// cells that become editable or read-only by another cell of the row, an option chosen in a
// key column, the tenant of a port, a card, the database version, the country or the link.
namespace q40 {

// Registers the rule of every MMC that has one (RegisterEditabilityRuleOfMmc).
void RegisterEditabilityRules();

} // namespace q40
