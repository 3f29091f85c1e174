/*
 * Runs the editing rules an MMC brings beyond the digits of the rule tables. The three sheet
 * functions follow one path: they leave unless given a sheet window, take the MMC's rule set from
 * EditRulesOfMmc, open its value list and hand the cell and the list to the rule in one call
 * object. They differ on failure: exceptions of the value list rule end here, those of the other
 * two reach the caller.
 */
#include "rules/mmc_rules.h"
#include "mmcapi/mmc_registry.h"
#include "rules/config_access.h"
#include "rules/rule_lookup.h"
#include "rules/validator_protocol.h"
#include <cstring>

namespace q40 {

using namespace rules;

// The returned test keeps the pointer, not a copy of the characters, so `extra` must outlive it; a
// string literal does. Key 0 is excluded because strchr would find the terminating zero and accept
// it.
MmcKeySet DigitsAnd(const char* extra)
{
    return [extra](int key) { return (key >= '0' && key <= '9') || (key > 0 && key < 256 && std::strchr(extra, key)); };
}

const MmcEditRules& EditRulesOfMmc(int mmc)
{
    // Static, because the function returns a reference that must stay valid after the call.
    static const MmcEditRules none;
    const MmcProcs* procs = FindMmc(mmc);
    return procs ? procs->rules : none;
}

void CheckAfterEditOfMmc(SheetSurface* sheet, int mmc, int row, int col, const QString& text)
{
    if (!IsSheetWindow(sheet))
        return;
    const MmcAfterEditRule rule = EditRulesOfMmc(mmc).afterEdit;
    if (!rule)
        return;
    auto values = OpenValueList(mmc);
    auto defaults = OpenDefaultList(mmc);
    const ComboModel& tenants = sheet->cboTenant();
    // An empty combo text or a list index of -1 counts as entry 0.
    const int entryTenant = tenants.text().isEmpty() || tenants.listIndex() < 0 ? 0 : tenants.listIndex();
    MmcAfterEdit call{*sheet, sheet->grdForm(), mmc, row, col, text, *values, *defaults,
                      TenantIndexOf(*sheet), entryTenant};
    rule(call);
}

void SetEditableOfCell(SheetSurface* sheet, int mmc, int row, int col)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const MmcEditRules& rules = EditRulesOfMmc(mmc);
    const MmcEditabilityRule perMmc = rules.editability;
    // Read leniently, so that a key cell without a number gives key 0 instead of an exception.
    const int rowKey = RowKeyOf(grid, mmc, row, KeyReading::Lenient);
    const CellRule rule = LookupCellRule(RuleTable::KeyPressEdit, mmc, rowKey, col);
    // Digit 0 leaves the editability as it was, and the MMC's rule then runs only if its set has
    // withoutDigit.
    if (rule.digit > 0)
        grid.setEditable(int(EditMode::KeyboardMouse));
    else if (!rules.withoutDigit)
        return;
    if (perMmc) {
        auto values = OpenValueList(mmc);
        MmcEditability call{*sheet, grid, mmc, row, col, *values};
        perMmc(call);
    }
}

void SetComboListOfMmc(SheetSurface* sheet, int mmc, int row, int col, int groupIndex)
{
    if (!IsSheetWindow(sheet))
        return;
    const MmcValueListRule rule = EditRulesOfMmc(mmc).valueList;
    if (!rule)
        return;
    GridModel& grid = sheet->grdForm();
    try {
        auto values = OpenValueList(mmc);
        MmcValueList call{*sheet, grid, mmc, row, col, groupIndex, *values};
        rule(call);
    } catch (const std::exception&) {
        // A failed rule leaves the cell with no list rather than a stale one.
        grid.setComboList(QString());
    }
}

} // namespace q40
