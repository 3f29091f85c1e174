#pragma once
#include "core/mmc_list.h"
#include "mmcapi/mmc_transfer.h"
#include <vector>

// The ordered wire items of a whole-configuration transfer: the base items by direction, database
// version and country, then the chosen items with their companions.
namespace q40::transfer {

using Direction = TransferDirection;
using q40::TransferConditions;

// The conditions of the configuration in hand: its version, country, wireless mode and options.
TransferConditions CurrentTransferConditions();

// What the MMC's description says a transfer does with its item; null for an MMC not described.
const MmcTransfer* TransferOfMmc(int mmc);

// The countries whose systems carry item 249 from V4.10 on.
bool InItem249CountrySet(int countryId);

// The items every transfer of that direction begins with.
std::vector<int> BaseTransferItems(Direction direction, int dbVersion, int countryId);

// Whether an entry of the offered list goes across: chosen, the hotel items only with option 5,
// and not left out by its MMC's description (MmcTransfer::leftOut).
bool TakesEntry(Direction direction, const MmcListEntry& entry, const TransferConditions& conditions);

// The whole list: base items, then each taken entry in list order, each followed by the items its
// MMC's description names (MmcTransfer::followers); during an upload 111 goes before MMC 105 and
// 705 (unless MMC 606 came first), 71 before 425 (unless 427 came first) and 117 before 722
// (unless 723 came first), each once.
std::vector<int> BuildTransferList(Direction direction, const MmcList& items, const TransferConditions& conditions);

} // namespace q40::transfer
