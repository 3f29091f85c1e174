#pragma once

// Commands of the Link menu that the transfer windows carry out (transfer/ui).
namespace q40 {

// The working copy's virtual cabinet against the cards of a new configuration; on-line only.
void CompareVirtualCabinetCommand();

} // namespace q40
