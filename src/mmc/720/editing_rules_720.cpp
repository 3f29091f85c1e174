// The editing rules of the 720 group's lists, each kept in its MMC's description: names cut to
// their length and unique in their column (MMC 728, 730, 732), destinations with their kind
// written beside them (732, 733), MMC 734's values kept packed to the left, the characters
// their codes take, and the cells that wait for a row's name.
#include "rules/mmc_rules.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/740/group_740.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/edit_state.h"
#include "rules/validators.h"

namespace q40 {

namespace {

constexpr int kLineType732 = 732;
constexpr int kLineType733 = 733;

void rule728(MmcAfterEdit& call) { CheckNameInColumn(call, 14, false); }
void rule730(MmcAfterEdit& call) { CheckNameInColumn(call, 10, false); }

void rule732(MmcAfterEdit& call)
{
    if (call.col == 1)
        CheckNameInColumn(call, 4, false);
    else if (call.col == 3)
        CheckNumberWithKind(call, kLineType732);
}

void rule733(MmcAfterEdit& call) { CheckNumberWithKind(call, kLineType733); }

// MMC 734: values 1 to 64, kept packed to the left of the row.
void rule734(MmcAfterEdit& call)
{
    CheckNumberRange(&call.sheet, call.row, call.col, 1, 64, call.text);
    if (!gEditAccepted)
        return;
    GridModel& grid = call.grid;
    for (int c = grid.fixedCols(); c < call.col; ++c) {
        if (vb::Trim(grid.textMatrix(call.row, c)).isEmpty()) {
            grid.setTextMatrix(call.row, c, grid.textMatrix(call.row, call.col));
            grid.setTextMatrix(call.row, call.col, QString());
            return;
        }
    }
}

} // namespace

MmcEditRules RulesOf726()
{
    return {.digitFourKeys = DigitsAnd("#*ABCabc")};
}

MmcEditRules RulesOf728()
{
    return {.afterEdit = rule728, .editability = EditableOnceColumnOneHolds, .pasteChecksWholeText = true};
}

MmcEditRules RulesOf730()
{
    return {
        .afterEdit = rule730,
        .editability = EditableOnceColumnOneHolds,
        .digitFourKeys = DigitsAnd("XYZExyze*"),
    };
}

MmcEditRules RulesOf732()
{
    return {
        .afterEdit = rule732,
        .digitFourKeys = DigitsAnd("#*BbCcDdPp"),
        .lineTypes = {{kLineType732, LineTypeExtra::PNumbersAndBcd}},
    };
}

MmcEditRules RulesOf733()
{
    return {
        .afterEdit = rule733,
        .digitFourKeys = DigitsAnd("#*Pp"),
        .lineTypes = {{kLineType733, LineTypeExtra::PNumbers}},
    };
}

MmcEditRules RulesOf734()
{
    return {.afterEdit = rule734};
}

} // namespace q40
