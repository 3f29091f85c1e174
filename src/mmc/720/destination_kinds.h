#pragma once

// The destination kinds of MMC 732 and 733, codes of the MMC's value list: the kind decides what
// the value stored beside it holds. A kind without a meaning of its own (station, trunk,
// operator ...) keeps the port of a station as its value.
namespace q40::destination {

enum Kind {
    kKindNone = 0,
    kKindGroup = 2,        // a station group's number, not its port
    kKindBusy = 4,         // the letters "B", "C" and "D": no value
    kKindPilot = 6,        // "P" and a number
    kKindCallback = 7,
    kKindDisconnect = 8,
    kKindSpeedDial = 13,   // "SPD" and a number
    kKindDigits = 14,      // a packed digit string
    kKindNotSet = 255,
};

// Whether a destination table's (MMC 732) value of that kind is a station's port.
constexpr bool HoldsStationPort(int kind)
{
    switch (kind) {
    case kKindNone:
    case kKindGroup:
    case kKindBusy:
    case kKindPilot:
    case kKindCallback:
    case kKindDisconnect:
    case kKindSpeedDial:
    case kKindDigits:
    case kKindNotSet:
        return false;
    default:
        return true;
    }
}

// Whether a plan's (MMC 733) value of that kind is a station's port. The plans know no letters
// and no speed-dial numbers, so the kinds that mean those in a destination table keep a station
// in a plan.
constexpr bool PlanHoldsStationPort(int kind)
{
    switch (kind) {
    case kKindNone:
    case kKindGroup:
    case kKindPilot:
    case kKindDigits:
    case kKindNotSet:
        return false;
    default:
        return true;
    }
}

} // namespace q40::destination
