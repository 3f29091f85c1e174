#pragma once
#include "platform/db/recordset.h"
#include "sheet/sheet_surface.h"
#include <QString>
#include <functional>

// The per-MMC parts of the editing rules. What the rule tables cannot express is coded per MMC
// and registered here by the MMC's own module: after-edit rules (CheckAfterEditOfMmc),
// editability rules (the per-MMC step of SetEditableOfCell) and value lists
// (SetComboListOfMmc). A registration replaces an earlier one for the same MMC. An MMC without
// a rule keeps what the tables decided.
namespace q40 {

// One call of the after-edit rule of an MMC.
struct MmcAfterEdit {
    SheetSurface& sheet;
    GridModel& grid;             // grdForm of the sheet
    int mmc;
    int row;
    int col;
    QString text;                // the new text, trimmed, as the after-edit event read it
    db::Recordset& valueList;    // the MMC's item_select rows, open for this call
    db::Recordset& defaultList;  // the MMC's item_default rows, open for this call
    int tenant;                  // the sheet's tenant index (lblIndex1)
    int entryTenant;             // the tenant selector's list index, 0 when none is chosen
};
using MmcAfterEditRule = std::function<void(MmcAfterEdit&)>;
void RegisterAfterEditRuleOfMmc(int mmc, MmcAfterEditRule rule);

// One call of the editability rule of an MMC: it may set grid.editable() to 0 or 2. It runs
// after the KeyPressEdit rule set 2 for a cell with a digit above 0, and for the MMCs that
// take their per-MMC rule without a digit.
struct MmcEditability {
    SheetSurface& sheet;
    GridModel& grid;
    int mmc;
    int row;
    int col;
    db::Recordset& valueList;    // the MMC's item_select rows, open for this call
};
using MmcEditabilityRule = std::function<void(MmcEditability&)>;
void RegisterEditabilityRuleOfMmc(int mmc, MmcEditabilityRule rule);

// One call of the value list of an MMC: it writes grid's ComboList (which the before-edit
// event emptied). A failure leaves the cell without a list.
struct MmcValueList {
    SheetSurface& sheet;
    GridModel& grid;
    int mmc;
    int row;
    int col;
    int groupIndex;              // lblIndex2
    db::Recordset& valueList;    // the MMC's item_select rows, open for this call
};
using MmcValueListRule = std::function<void(MmcValueList&)>;
void RegisterValueListOfMmc(int mmc, MmcValueListRule rule);

// The per-MMC after-edit rule of the sheet's MMC, with the MMC's value and default lists open.
// Does nothing on a sheet that is not a sheet window or for an MMC without a rule. A failure
// inside the rule reaches the caller (the after-edit event refuses the edit then).
void CheckAfterEditOfMmc(SheetSurface* sheet, int mmc, int row, int col, const QString& text);

// Decides whether the current cell may be edited: 2 when its KeyPressEdit digit is above 0,
// then the MMC's editability rule. Does nothing on a sheet that is not a sheet window.
void SetEditableOfCell(SheetSurface* sheet, int mmc, int row, int col);

// The per-MMC value list of a cell. Does nothing on a sheet that is not a sheet window.
void SetComboListOfMmc(SheetSurface* sheet, int mmc, int row, int col, int groupIndex);

// Registers the per-MMC rules of the MMC groups in this build (src/rules/mmc_rule_groups.cpp,
// where each group module adds its call); runs once, from InstallSheetEditRules.
void RegisterMmcRuleGroups();

// The MMCs whose per-MMC after-edit, editability and key rules run also for cells that have no
// rule digit in the tables (759: its number cells rewrite their kind also when emptied).
bool TakesMmcRulesWithoutDigit(int mmc);

} // namespace q40
