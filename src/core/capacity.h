#pragma once
#include "core/checked_array.h"
#include <cstdint>

namespace q40 {

// Port-number landmarks of the port layout. Ports are numbered from 0 over all cabinets
// and the virtual ranges; the layout moved with database version 4.10, so these follow
// the configuration in hand (InitSystemCapacity). The system has one index in use, so each
// landmark is a single value.

// Last port of the physical station range that carries a tenant.
extern int gPortMax;
// Offset base of MMC 848's ports (MMC 848, despite the name) and base of the MMC 844 rule.
extern int gMmc844PortBase;
// Group n of table 601 sits at port gGroupPortBase1 + n of table 724.
extern int gGroupPortBase1;
// Group n of table 603 sits at port gGroupPortBase2 + n of table 724.
extern int gGroupPortBase2;
// First port of the feature-number block: feature i sits at gFeaturePortBase + i.
extern int gFeaturePortBase;
// Entry n of MMC 824 sits at gMmc824PortBase + n, up to gMmc824PortLast inclusive.
extern int gMmc824PortBase;
extern int gMmc824PortLast;
// Fixed port (feature 2) that the pick lists accept beside their regular choices.
extern int gExtraPickPort;
// The four fixed ports (features 154 to 157) offered by the pick list of MMC 763.
extern CheckedArray<int, 4> gMmc763PickPorts;

// Device code of each MMC 822 row, indexed by field 1 of table 822 (0 to 13).
extern CheckedArray<std::uint8_t, 14> gMmc822DeviceCodes;

// Sets the landmarks for gDbVersion (one layout from 410 on, one below) and fills
// gMmc822DeviceCodes.
void InitSystemCapacity();

} // namespace q40
