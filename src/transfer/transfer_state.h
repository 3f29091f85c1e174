#pragma once
#include "core/mmc_list.h"

// The state of a whole-configuration transfer beside the link's (gTransferItems and gUploadDone
// are in link/link_state.h, gTransferMode in core/globals.h).
namespace q40 {

// The items offered for the transfer in hand (upload: TREE_TEXT rows with flag bit 4, download:
// bit 8), with the user's choice in each entry's `chosen` byte.
inline MmcList gLoadItems;
// The selection window's "verify after uploading" box.
inline bool gVerifyAfterUpload = false;
// The MMC table the table comparison view shows (set by the transfer window before it opens it).
inline int gCompareTable = 0;

} // namespace q40
