#pragma once
#include <optional>

// The virtual cabinet (table 857): card places given by logical cabinet and slot, each owning
// eight ports whose device code follows the card placed there. The virtual cabinet's sheet and a
// new file both give the ports their devices from here, so that a new file's ports are what
// the sheet's save would make of them.
namespace q40 {

constexpr int kVirtualPortsPerPlace = 8;

// The first of the eight ports of the place (logical cabinet from 0, slot from 0).
int FirstPortOfVirtualPlace(int cabinet, int slot);

// The device code of the ports of a card; nullopt for a card that leaves its ports' codes as
// they are. Card 194 depends on the configuration's country (gCountryId).
std::optional<int> DeviceOfVirtualCard(int card);

} // namespace q40
