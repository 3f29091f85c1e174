#pragma once

// The destination kinds of the destination tables and plans (MMC 732 and 733), codes of their
// value list: the kind decides what the value stored beside it holds. A kind without a meaning of
// its own (station, trunk, operator ...) keeps the port of a station as its value. The sheets and
// the conversion of old files (which moves the ports) both read it here.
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

// The forms a destination takes besides a port: the destination tables (MMC 732) know the
// letters "B", "C" and "D" and speed-dial numbers; the plans (MMC 733) know neither, so there
// the kinds that mean those keep a station.
struct DestinationForms {
    bool letters;
    bool speedDial;
};
constexpr DestinationForms kTableForms{true, true};
constexpr DestinationForms kPlanForms{false, false};

// What the value stored beside a kind holds, in a table of those forms.
enum class DestinationForm {
    Nothing,       // no kind: nothing of its own
    GroupNumber,   // a station group's number, not its port
    Pilot,         // "P" and a number
    Digits,        // a packed digit string
    Letter,        // "B", "C" or "D": no value
    SpeedDial,     // "SPD" and a number
    StationPort,   // a station's port
};

constexpr DestinationForm FormOf(int kind, DestinationForms forms)
{
    switch (kind) {
    case kKindNone:
    case kKindNotSet:
        return DestinationForm::Nothing;
    case kKindGroup:
        return DestinationForm::GroupNumber;
    case kKindPilot:
        return DestinationForm::Pilot;
    case kKindDigits:
        return DestinationForm::Digits;
    case kKindBusy:
    case kKindCallback:
    case kKindDisconnect:
        return forms.letters ? DestinationForm::Letter : DestinationForm::StationPort;
    case kKindSpeedDial:
        return forms.speedDial ? DestinationForm::SpeedDial : DestinationForm::StationPort;
    default:
        return DestinationForm::StationPort;
    }
}

// Whether a value of that kind is a station's port, in a table of those forms.
constexpr bool HoldsStationPort(int kind, DestinationForms forms)
{
    return FormOf(kind, forms) == DestinationForm::StationPort;
}

constexpr bool HoldsStationPort(int kind) { return HoldsStationPort(kind, kTableForms); }
constexpr bool PlanHoldsStationPort(int kind) { return HoldsStationPort(kind, kPlanForms); }

} // namespace q40::destination
