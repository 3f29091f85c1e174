// The after-edit rules of the network sheets that the rule tables cannot express. MMC 805 and
// 8051 (cells that may not be emptied, ranges per row) and MMC 820 (no rule of its own) are
// served by their AfterEdit rows alone.
#include "core/applicability.h"
#include "mmc/820/group_820.h"
#include "platform/vb/runtime.h"
#include "rules/mmc_rules.h"
#include "rules/validators.h"

namespace q40 {

namespace {

constexpr int kNoneText826 = 5;
constexpr int kAddressRow829 = 4;

QString cellAt(const GridModel& grid, int row, int col)
{
    return col >= 0 && col < grid.cols() ? vb::Trim(grid.textMatrix(row, col)) : QString();
}

// 824: the entry's numbers have at least as many digits (column 4) as its station number, and
// the name length (column 5) is at least the name's.
void rule824(MmcAfterEdit& call)
{
    if (call.col == 4)
        CheckNumberRange(&call.sheet, call.row, call.col, int(cellAt(call.grid, call.row, 1).size()), 8, call.text);
    else if (call.col == 5)
        CheckNumberRange(&call.sheet, call.row, call.col, int(cellAt(call.grid, call.row, 2).size()), 20, call.text);
}

// 826: cabinet and slot are both "none" or both a number.
void rule826(MmcAfterEdit& call)
{
    const QString none = GetItemText(call.valueList, kNoneText826);
    const int partner = call.col == 1 ? 2 : call.col - 1;
    if (partner < 0 || partner >= call.grid.cols())
        return;
    if (call.text == none) {
        call.grid.setTextMatrix(call.row, call.col, none);
        call.grid.setTextMatrix(call.row, partner, none);
    } else if (cellAt(call.grid, call.row, partner) == vb::Trim(none)) {
        call.grid.setTextMatrix(call.row, partner, QStringLiteral("1"));
    }
}

// 829: the number rows take 1 to 65535; the address row takes what the save can cut.
void rule829(MmcAfterEdit& call)
{
    if (call.row != kAddressRow829)
        CheckNumberRange(&call.sheet, call.row, call.col, 1, 65535, call.text);
}

} // namespace

void RegisterAfterEditRules_820()
{
    RegisterAfterEditRuleOfMmc(824, rule824);
    RegisterAfterEditRuleOfMmc(826, rule826);
    RegisterAfterEditRuleOfMmc(829, rule829);
}

} // namespace q40
