#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <optional>
#include <utility>

// The wireless mode of the configuration as MMC 845 shows and changes it (row 19 of page 0,
// field 56 of the system record): mode 0 has 40 base stations, mode 1 twelve, mode 2 none.
// Off-line a saved change becomes the configuration's mode at once (gWirelessMode, the file's
// header and the page list); on-line the system takes it only when the session ends, so the
// user is asked whether to end it after the send.
namespace q40 {

// Without the wireless option (33) every wireless sheet (845-849) stays closed: the texts of
// the message (MmcProcs::closedNow).
std::optional<std::pair<int, int>> ClosedWithoutWirelessOption();

// The value-list text of a mode (list ids 60-62).
QString WirelessModeText(MmcContext& context, int mode);
// The mode a cell names; only the three texts of the list are a mode: an empty or unknown text
// refuses the cell (row `row`), so a mode can never be changed by accident.
int WirelessModeOfCell(MmcContext& context, const QString& cell, int row);

// Off-line: the new mode into gWirelessMode and field 6 of file_info, the page list rebuilt and
// page 0 shown again (the selector's click refills it). Called last in the save of page 0,
// after every record of the page was stored.
void ChangeWirelessModeOffLine(MmcContext& context, int mode);

// On-line: the power level of row 20 (list ids 11-14) becomes that of every base station and
// interface card (Data42).
void CopyPowerLevelToStations(MmcContext& context, const QString& cell);

// After every save of MMC 845 started by the Save command on-line: when the stored mode differs
// from the session's, the user decides (texts 2330/2331): Yes ends the session once the system
// has MMC 845 (gDisconnectAfter845); No puts the session's mode back in the record and in row
// `modeRow`.
void CheckSavedWirelessMode(MmcContext& context, int modeRow);

// The pages of the wireless sheet in its group selector, by gWirelessMode and gDbVersion.
void AddWirelessPageEntries(ComboModel& list);

} // namespace q40
