// The editing rules of the network sheets MMC 820-829 that the rule tables cannot express, each
// kept in its MMC's description: the fixed cells of 820, the lists of 823 and 826, and the
// after-edit checks of 824, 826 and 829.
#include "core/applicability.h"
#include "core/class_settings.h"
#include "mmc/820/group_820.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/rule_text.h"
#include "rules/validators.h"

namespace q40 {

using namespace rules;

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

// The row of the first port takes no setting in columns 3 to 5.
void editable820(MmcEditability& call)
{
    if (call.row == 1 && IsOneOf(call.col, {3, 4, 5}))
        SetEditable(call, false);
}

// A setting that takes a number offers 0 to 3, a choice its two options (setting 50 of older
// files its own four texts).
void valueList823(MmcValueList& call)
{
    ListBuilder list(call);
    const int setting = int(LeadingNumber(call.grid.textMatrix(call.row, 0)));
    const ClassSettingKind kind = KindOfClassSetting(setting);
    if (!kind.choice)
        list.appendNumbers(0, 3).done();
    else if (setting >= kFirstNumberClassSetting)
        list.appendIds(kind.base, kind.base + 3).done();   // setting 50 of older files
    else
        list.plainIds({10, 11}).done();
}

void valueList826(MmcValueList& call)
{
    ListBuilder list(call);
    if (call.col == 1)
        list.plain({QStringLiteral("1"), QStringLiteral("2"), list.t(kNoneText826)}).done();
    else if (call.col == 2)
        list.appendNumbers(1, 5).append(list.t(kNoneText826)).done();
}

} // namespace

MmcEditRules RulesOf820()
{
    return {.editability = editable820};
}

MmcEditRules RulesOf823()
{
    return {.valueList = valueList823};
}

MmcEditRules RulesOf824()
{
    return {.afterEdit = rule824};
}

MmcEditRules RulesOf826()
{
    return {.afterEdit = rule826, .valueList = valueList826};
}

MmcEditRules RulesOf829()
{
    return {.afterEdit = rule829};
}

} // namespace q40
