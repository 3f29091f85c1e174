#pragma once
#include "core/link_request.h"
#include "core/mmc_list.h"
#include <vector>

// Going on-line (the base items) and fetching the items of an MMC before its sheet opens.
namespace q40 {

// Requests the base items one after the other into the working database; then program state
// 4, the system options and the port tenants. Returns the last request made: replyOk when every
// item came; else the first that failed or was cancelled (the items received so far stay stored).
LinkRequest FetchBaseItemsFromSystem();

} // namespace q40

namespace q40::link {

// The base items of going on-line for a database version and a country.
std::vector<int> BaseItemList(int dbVersion, int countryId);

// The items to request for an MMC-list entry carrying `itemId`, in order.
std::vector<int> CompanionItems(int itemId);

// What opening an MMC's sheet asks of the system (FetchMmcFromSystem, sheet/open_mmc_sheet.h):
// the busy box and, on-line, the requests. True when the sheet may open (off-line, or every item received); false after a failure it has reported, or
// when the user typed no value for item 237. The busy box stays up on success.
bool FetchMmcItems(const MmcListEntryInfo& entry);

} // namespace q40::link
