#pragma once
#include <cstdint>
#include <vector>

// The card layout of the two physical cabinets and the device of each of their ports, as the
// card sheet (MMC 806) edits them: its editing rules, commands and cabinet selector work on
// these arrays, and its save writes them back to the tables 806, 8061 and 724.
namespace q40 {

namespace db {
class Database;
}

constexpr int kCardCabinets = 2;
constexpr int kCardMapSlots = 13;        // 0..7 slots, 8..12 the module byte of the card in slot - 8
constexpr int kPhysicalSlots = 8;
constexpr std::uint8_t kNoCard = 255;    // an empty slot
constexpr std::uint8_t kNoModuleByte = 240;
constexpr std::uint8_t kNoDevice = 255;
constexpr int kModuleCard = 64;          // the card whose four port groups carry modules
constexpr std::uint8_t kModuleSlt = 71;
constexpr std::uint8_t kModuleTrunk = 72;

// A byte per cabinet (0, 1) and slot (0..12). Every access is checked: an index outside it
// raises IndexError instead of reaching beside the table.
class CardMapArray {
public:
    std::uint8_t& at(int cabinet, int slot);
    std::uint8_t at(int cabinet, int slot) const;
    // Every slot empty: 255 for the slots, 240 for the module bytes (the option map: 0).
    void setEmpty(std::uint8_t slotValue = kNoCard, std::uint8_t moduleValue = kNoModuleByte);
    bool operator==(const CardMapArray&) const = default;

private:
    std::uint8_t values_[kCardCabinets][kCardMapSlots] = {};
};

// A device code per port, from port 0 to the last port of the physical cabinets. Every access
// is checked (IndexError).
class PortDeviceArray {
public:
    void reset(int lastPort);   // ports 0..lastPort, all 0
    void clear() { devices_.clear(); }
    int size() const { return int(devices_.size()); }
    bool empty() const { return devices_.empty(); }
    std::uint8_t& operator[](long long port);
    std::uint8_t operator[](long long port) const;
    bool operator==(const PortDeviceArray&) const = default;

private:
    std::vector<std::uint8_t> devices_;
};

inline CardMapArray gCardMap;         // card code per slot, as edited in the sheet
inline CardMapArray gCardMapSaved;    // the same as last loaded or saved
inline CardMapArray gCardMapF6;       // the second card code of each slot (field 6 of 806)
inline CardMapArray gCardMapF3;       // the option of each slot (field 3 of 806)
inline PortDeviceArray gPortDevice;       // device code per port, as edited in the sheet
inline PortDeviceArray gPortDeviceSaved;  // the same as last loaded or saved

// Builds the arrays from the tables 806 and 8061 of the configuration and the physical port
// ranges of port_info, adding to 8061 first the ports it lacks (AddMissingCardPorts). Runs each
// time the card sheet is laid out. A database error or a port outside the arrays ends it
// quietly: the arrays keep what was loaded.
void Init_CardConfig();

// Adds to table 8061 of `config` a record for every port of the applicable physical port ranges
// of port_info (cabinets 0 and 1) that has none: the port, the range's device, cabinet and slot,
// and the port's position in the range. A file has them as soon as it is made or opened, so the
// sheets that list the ports of the cards (803) need not wait for the card sheet. A record that
// is there is never changed. All or nothing: a database error (thrown) leaves the table as it was.
// A database opened read-only is left as it is.
void AddMissingCardPorts(db::Database& config);
// How many port records AddMissingCardPorts would add to `config`.
int CountMissingCardPorts(db::Database& config);

// Sets the device of a port in gPortDevice; a port the array does not hold is left alone.
void SetPortDevice(int port, int device);

// Empties every array, so that nothing of one configuration reaches the card sheet of another.
void ResetCardConfig();

// Drops the card and device edits of the card sheet: the arrays return to their saved copies.
void RestoreSavedCardConfig();

} // namespace q40
