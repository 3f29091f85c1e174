#pragma once
#include "mmc/820/print_830.h"
#include "mmc/common/field_cells.h"
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"
#include <functional>
#include <vector>

// The sheets of MMC 840-859, 8421 and 8511: IP stations, SIP phones, wireless base stations and
// the system's status lists. Their cells are declared (mmc/common/field_cells.h) and walked by
// the frames below; docs/IP_SHEETS.md.
namespace q40 {

// ---- per-port record sheets (MMC 840, 842, 844, 846, 849, 8421, 867 ...)
// One row per port (CheckDeviceOfMmc), one record per port keyed by port_no, a declaration per
// column. A port without a record shows each cell's noRecord text (its notSet text when none).
// The save edits the port's record, adding one keyed by the port when missing; records of ports
// the sheet does not show are left alone.
struct PortRecordSheet {
    std::vector<FieldCell> cells;
    // After a row is filled (record null: the port has none).
    std::function<void(MmcContext& context, int row, const db::Recordset* record)> afterFill;
    // After a row's fields are set, before the record is stored.
    std::function<void(MmcContext& context, int row, db::Recordset& record)> beforeStore;
    // After the row's record is stored.
    std::function<void(MmcContext& context, int row)> afterStore;
};
void FillPortRecords(MmcContext& context, const PortRecordSheet& sheet);
bool SavePortRecords(MmcContext& context, const PortRecordSheet& sheet);
MmcProcs PortRecordProcs(PortRecordSheet sheet);

// ---- single-record item sheets (MMC 841, 843 ...): one record down a value column, the table
// rewritten as one record by the save (inside the dispatcher's transaction, so a cell that
// cannot be stored leaves the old record in place).
void SaveSingleRecord(MmcContext& context, int valueCol, const std::vector<FieldCell>& cells);

// Left-aligns the label columns first..last of the data rows.
void AlignLabelsLeft(GridModel& grid, int firstCol, int lastCol);

// ---- the group's registrations
void RegisterIpStationSheets();    // 840, 842, 844
void RegisterSipPortSheet();       // 8421
void RegisterIpItemSheets();       // 841, 843
// The print layouts of 840-844 and 846 in the frame of 830-849, for their descriptions.
print830::NetPrint NetPrintOf840();
print830::NetPrint NetPrintOf841();
print830::NetPrint NetPrintOf842();
print830::NetPrint NetPrintOf843();
print830::NetPrint NetPrintOf844();
print830::NetPrint NetPrintOf846();
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_840.cpp).
MmcEditRules RulesOf840();
MmcEditRules RulesOf841();
MmcEditRules RulesOf844();

} // namespace q40
