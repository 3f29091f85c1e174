/*
 * Port numbers come from plain arithmetic and device codes from a fixed table; neither function
 * checks its arguments, and only card 194 depends on shared state, gCountryId.
 */
#include "core/virtual_cabinet.h"
#include "core/globals.h"

namespace q40 {

namespace {
constexpr int kFirstPort = 240;
constexpr int kPortsPerCabinet = 48;
} // namespace

int FirstPortOfVirtualPlace(int cabinet, int slot)
{
    // Cabinet 1, slot 2 gives 240 + 48 + 16 = 304.
    return kFirstPort + kPortsPerCabinet * cabinet + kVirtualPortsPerPlace * slot;
}

std::optional<int> DeviceOfVirtualCard(int card)
{
    switch (card) {
    case 192: return 5;
    case 193: return 55;
    case 194: return gCountryId == 0 ? 64 : 65;
    case 195: return 69;
    case 196: return 92;
    case 197: return 79;
    case 198: return 201;
    case 199: return 205;
    case 200: return 202;
    case 201: return 204;
    case 202: return 203;
    default: return std::nullopt;
    }
}

} // namespace q40
