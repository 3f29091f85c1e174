// The after-edit rules of the code and routing sheets: lengths, codes unique or free of prefix
// conflicts within their column, number columns tied to the length of the row's code, station
// numbers by line type and the station-group list of MMC 718.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "mmc/700/group_700.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/column_validators.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/pick_list.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kLineType714 = 714;
constexpr int kStationGroupType = 2;

QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

int lastRow(const MmcAfterEdit& call)
{
    return call.grid.rows() - 1;
}

// The checks of a rule run in order while the edit stands.
void cutTo(MmcAfterEdit& call, int n)
{
    CheckMaxLengthCut(&call.sheet, call.row, call.col, n, int(call.text.size()));
}

void prefixFree(MmcAfterEdit& call)
{
    if (gEditAccepted)
        CheckPrefixInColumn(&call.sheet, call.grid.fixedRows(), lastRow(call), call.row, call.col);
}

void unique(MmcAfterEdit& call)
{
    if (gEditAccepted)
        CheckDuplicateInColumn(&call.sheet, call.grid.fixedRows(), lastRow(call), call.row, call.col);
}

void codeRule(MmcAfterEdit& call, int maxLength)
{
    cutTo(call, maxLength);
    prefixFree(call);
}

void rule707(MmcAfterEdit& call)
{
    cutTo(call, 10);
    if (gEditAccepted)
        CheckMinLength(&call.sheet, call.row, call.col, 4, int(cellAt(call.grid, call.row, call.col).size()));
    prefixFree(call);
}

void rule708(MmcAfterEdit& call)
{
    cutTo(call, 12);
    unique(call);
}

// MMC 710: the code in column 1 decides what columns 2 and 3 may hold.
void rule710(MmcAfterEdit& call)
{
    GridModel& grid = call.grid;
    if (call.col == 1) {
        cutTo(call, 10);
        unique(call);
        if (!gEditAccepted)
            return;
        const QString code = cellAt(grid, call.row, 1);
        if (code.isEmpty()) {
            grid.setTextMatrix(call.row, 2, QString());
            grid.setTextMatrix(call.row, 3, QString());
            return;
        }
        if (grid.textMatrix(call.row, 1).size() > vb::Val(grid.textMatrix(call.row, 2)))
            grid.setTextMatrix(call.row, 2, QString());
        if (cellAt(grid, call.row, 3).isEmpty())
            grid.setTextMatrix(call.row, 3, QStringLiteral("1"));
    } else if (call.col == 2) {
        CheckNumberRange(&call.sheet, call.row, call.col, int(cellAt(grid, call.row, 1).size()), 31, call.text);
    }
}

void rule714(MmcAfterEdit& call)
{
    if (call.col == 1) {
        codeRule(call, 16);
    } else if (call.col == 15) {
        CheckNumberRange(&call.sheet, call.row, call.col, 0, int(cellAt(call.grid, call.row, 1).size()), call.text);
    } else {
        CheckNumberByLineType(&call.sheet, kLineType714, call.entryTenant, call.text);
        if (gEditAccepted)
            SetNumberKindText(&call.sheet, 714, cellAt(call.grid, call.row, call.col), call.row, call.col);
    }
}

void rule716(MmcAfterEdit& call)
{
    switch (int(vb::Val(call.sheet.lblIndex2().caption()))) {
    case 1:
        if (call.col == 1)
            cutTo(call, 3);
        break;
    case 2: cutTo(call, 9); break;
    case 3: CheckNumberRange(&call.sheet, call.row, call.col, 1, 4, call.text); break;
    default: break;
    }
}

// MMC 718, column 2: a station group of the tenant, typed exactly or chosen from the list.
void rule718(MmcAfterEdit& call)
{
    if (call.col != 2)
        return;
    auto groups = ConfigDb().openRecordset(
        QStringLiteral("SELECT * FROM 601 WHERE tenant_no = ? and type = ? ORDER BY grp_no"),
        {call.entryTenant, kStationGroupType});
    PickList list;
    for (; !groups->eof(); groups->moveNext()) {
        const QString number =
            GetNumberOfPort(gGroupPortBase1 + groups->field(QStringLiteral("grp_no")).toInt(), call.entryTenant);
        if (number == call.text)
            return;
        list.addItem(number);
    }
    if (!list.isEmpty()) {
        list.offer(call.sheet);
        return;
    }
    Refuse(call.grid, call.row, call.col, LoadTitleString(Text::NoValidValue), LoadTitleString(Text::InputError));
}

// The value-list texts from `from` to `to` that the MMC has, joined for the cell's list.
QString listOf(db::Recordset& values, int from, int to)
{
    QStringList texts;
    for (int id = from; id <= to; ++id)
        if (const QString text = GetItemText(values, id); !text.isEmpty())
            texts << text;
    return texts.join(QLatin1Char('|'));
}

// MMC 701: the settings of pages 1-4 are texts 0-9, those of page 5 texts 10-19.
void valueList701(MmcValueList& call)
{
    const int base = call.groupIndex >= 0 && call.groupIndex < 4 ? 0 : 10;
    call.grid.setComboList(listOf(call.valueList, base, base + 9));
}

// MMC 716: the tenant option of page 1, the entry options of page 2; the other pages type.
void valueList716(MmcValueList& call)
{
    if (call.groupIndex == 0 && call.col == 1)
        call.grid.setComboList(listOf(call.valueList, 10, 19));
    else if (call.groupIndex == 1 && call.col == 2)
        call.grid.setComboList(listOf(call.valueList, 20, 29));
}

} // namespace

void RegisterAfterEditRules_700()
{
    RegisterAfterEditRuleOfMmc(707, rule707);
    RegisterAfterEditRuleOfMmc(708, rule708);
    RegisterAfterEditRuleOfMmc(709, [](MmcAfterEdit& call) { codeRule(call, 4); });
    RegisterAfterEditRuleOfMmc(7091, [](MmcAfterEdit& call) { codeRule(call, 4); });
    RegisterAfterEditRuleOfMmc(7092, [](MmcAfterEdit& call) { codeRule(call, 14); });
    RegisterAfterEditRuleOfMmc(710, rule710);
    RegisterAfterEditRuleOfMmc(714, rule714);
    RegisterAfterEditRuleOfMmc(716, rule716);
    RegisterAfterEditRuleOfMmc(718, rule718);
    RegisterValueListOfMmc(701, valueList701);
    RegisterValueListOfMmc(716, valueList716);
}

} // namespace q40
