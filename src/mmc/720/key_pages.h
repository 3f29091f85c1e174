#pragma once
#include <cstdint>
#include <vector>

// The key-programming sheets (MMC 722 and 723) choose a station or a key set in the group
// selector; these lists, rebuilt at every layout of their MMC, say which port or key set an
// entry of the selector stands for, its device kind and how many keys that kind has. The
// fill and save of the key sheets read the entry at the selector's index.
namespace q40 {

struct KeyPageEntry {
    std::int16_t owner_no = 0;      // the port (MMC 722) or the key set 0..14 (MMC 723)
    std::uint8_t device_kind = 0;
    std::uint8_t key_count = 255;   // 255: the device kind has no key count
};

// Entry i belongs to group entry i of the MMC 722 sheet (a station).
inline std::vector<KeyPageEntry> gKeyStationList;
// Entry i belongs to group entry i of the MMC 723 sheet (a key set).
inline std::vector<KeyPageEntry> gKeySetList;

} // namespace q40
