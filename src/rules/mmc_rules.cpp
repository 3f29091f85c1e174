#include "rules/mmc_rules.h"
#include "rules/config_access.h"
#include "rules/rule_lookup.h"
#include "rules/validator_protocol.h"
#include <unordered_map>

namespace q40 {

using namespace rules;

namespace {

template <typename Rule>
std::unordered_map<int, Rule>& registry()
{
    static std::unordered_map<int, Rule> rules;
    return rules;
}

template <typename Rule>
const Rule* ruleOf(int mmc)
{
    const auto& rules = registry<Rule>();
    const auto it = rules.find(mmc);
    return it == rules.end() || !it->second ? nullptr : &it->second;
}

} // namespace

void RegisterAfterEditRuleOfMmc(int mmc, MmcAfterEditRule rule)
{
    registry<MmcAfterEditRule>()[mmc] = std::move(rule);
}

void RegisterEditabilityRuleOfMmc(int mmc, MmcEditabilityRule rule)
{
    registry<MmcEditabilityRule>()[mmc] = std::move(rule);
}

void RegisterValueListOfMmc(int mmc, MmcValueListRule rule)
{
    registry<MmcValueListRule>()[mmc] = std::move(rule);
}

bool TakesMmcRulesWithoutDigit(int mmc)
{
    switch (mmc) {
    case 324: case 601: case 602: case 603: case 604: case 615: case 805:
    case 759: case 835: case 836: case 841: case 845: case 862: case 8051:
        return true;
    default:
        return false;
    }
}

void CheckAfterEditOfMmc(SheetSurface* sheet, int mmc, int row, int col, const QString& text)
{
    if (!IsSheetWindow(sheet))
        return;
    const MmcAfterEditRule* rule = ruleOf<MmcAfterEditRule>(mmc);
    if (!rule)
        return;
    auto values = OpenValueList(mmc);
    auto defaults = OpenDefaultList(mmc);
    const ComboModel& tenants = sheet->cboTenant();
    const int entryTenant = tenants.text().isEmpty() || tenants.listIndex() < 0 ? 0 : tenants.listIndex();
    MmcAfterEdit call{*sheet, sheet->grdForm(), mmc, row, col, text, *values, *defaults,
                      TenantIndexOf(*sheet), entryTenant};
    (*rule)(call);
}

void SetEditableOfCell(SheetSurface* sheet, int mmc, int row, int col)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const int rowKey = RowKeyOf(grid, mmc, row, KeyReading::Lenient);
    const CellRule rule = LookupCellRule(RuleTable::KeyPressEdit, mmc, rowKey, col);
    if (rule.digit > 0)
        grid.setEditable(int(EditMode::KeyboardMouse));
    else if (!TakesMmcRulesWithoutDigit(mmc))
        return;
    if (const MmcEditabilityRule* perMmc = ruleOf<MmcEditabilityRule>(mmc)) {
        auto values = OpenValueList(mmc);
        MmcEditability call{*sheet, grid, mmc, row, col, *values};
        (*perMmc)(call);
    }
}

void SetComboListOfMmc(SheetSurface* sheet, int mmc, int row, int col, int groupIndex)
{
    if (!IsSheetWindow(sheet))
        return;
    const MmcValueListRule* rule = ruleOf<MmcValueListRule>(mmc);
    if (!rule)
        return;
    GridModel& grid = sheet->grdForm();
    try {
        auto values = OpenValueList(mmc);
        MmcValueList call{*sheet, grid, mmc, row, col, groupIndex, *values};
        (*rule)(call);
    } catch (const std::exception&) {
        grid.setComboList(QString());
    }
}

} // namespace q40
