#pragma once
#include "core/mmc_list.h"
#include <vector>

// The ordered wire items of a whole-configuration transfer: the base items by direction, database
// version and country, then the chosen items with their companions.
namespace q40::transfer {

enum class Direction { Upload,
                       Download };

// What of the configuration in hand decides which chosen items go across.
struct TransferConditions {
    int dbVersion = 411;
    int countryId = 0;
    bool wirelessModeDiffers = false;  // the file's mode byte is not the system's (upload)
    int wirelessMode = 1;
    bool optOn5 = false;               // the hotel items (tree group 7) are in use
    bool optOn33 = true;               // the wireless items (MMC 845 to 849) are in use
};

// The countries whose systems carry item 249 from V4.10 on.
bool InItem249CountrySet(int countryId);

// The items every transfer of that direction begins with.
std::vector<int> BaseTransferItems(Direction direction, int dbVersion, int countryId);

// Whether an entry of the offered list goes across: chosen, and not ruled out by the conditions.
bool TakesEntry(Direction direction, const MmcListEntry& entry, const TransferConditions& conditions);

// The whole list: base items, then each taken entry in list order; during an upload 111 goes
// before MMC 105 and 705 (unless MMC 606 came first), 71 before 425 (unless 427 came first) and
// 117 before 722 (unless 723 came first), each once; 156 to 159 follow MMC 845 (no 157 in
// wireless mode 2).
std::vector<int> BuildTransferList(Direction direction, const MmcList& items, const TransferConditions& conditions);

} // namespace q40::transfer
