#pragma once
#include "core/link_request.h"
#include <QString>
#include <optional>

// Packing an item of the configuration database for the telephone system and sending it.
namespace q40 {

// Sends item `itemId` of gDbConfig with op `op` (its low 8 bits: 0xF1 a sheet saved on-line,
// 0xF2..0xF4 the first, middle and last item of a whole upload), and returns the request with
// its outcome. replyOk is true when the system accepted every frame, or when the table is empty
// (nothing to send, framesSent false); false when the item cannot be packed (no layout or
// table, a value that does not fit its field, too many rows, MMC 997 without a sheet window) or a
// frame was refused, unanswered or could not be sent, and sendFailure says why.
// `sheetGroupIndex` is the group selector's index of the sheet being sent (its description's
// uploadSelection reads it); a whole item, as the transfers send it, has none.
constexpr int kNoSheetGroup = -1;
LinkRequest UploadItemToSystem(int itemId, int op, int sheetGroupIndex = kNoSheetGroup);

} // namespace q40

namespace q40::link {

constexpr int kMaxUploadRows = 32767;
constexpr int kMaxUploadRecordLength = 255;

// The query suffix that reads `table` as the system expects it (the uploadSelection of the
// table's MMC description), given the group index of the sheet being sent (`groupIndex`,
// kNoSheetGroup for none); nothing when the upload cannot be made then.
std::optional<QString> UploadQuerySuffix(int table, int groupIndex);

// Packs the rows of `table` of gDbConfig into gUploadBuffer, L bytes per record, as the sheet of
// group index `sheetGroupIndex` sends them. False (and gUploadBuffer emptied) when a row cannot be
// packed. Throws nothing.
bool PackItemRecords(int itemId, int* recordLength, int* rowCount, int sheetGroupIndex = kNoSheetGroup);

} // namespace q40::link
