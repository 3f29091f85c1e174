// The editing rules of MMC 743-764, each kept in its MMC's description: lists whose names are
// unique or prefix-free, number cells with their kind written beside them, MMC 761's value shown
// with its decimals, MMC 763's pick-port cell and last rows, the station cells of 743 and 745,
// the mode list of 749, and the cells that wait for a row's name.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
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

// MMC 759: the type cell beside a number says what the number is, also after a refusal (it
// then describes the number put back).
constexpr int kKindNone = 30;
constexpr int kLineTypeGroups743 = 7432;
constexpr int kGroupTypeOfLineType743a = 1;
constexpr int kGroupTypeOfLineType743b = 4;
constexpr int kKindPort = 31;
constexpr int kKindGroup = 32;
constexpr int kGroupDevice = 102;

void rule759(MmcAfterEdit& call)
{
    // The sheet's rule for every cell, an emptied one included.
    if (call.col == 1) {
        if (!call.text.isEmpty())
            CheckNameInColumn(call, 16, false);
        return;
    }
    if (call.col < 3 || call.col > 13 || call.col % 2 == 0)
        return;
    if (!call.text.isEmpty())
        CheckNumberByLineType(&call.sheet, 759, call.tenant, call.text);
    const QString number = vb::Trim(call.grid.textMatrix(call.row, call.col));
    int kind = kKindNone;
    if (!number.isEmpty()) {
        // The typed number is a bound value, never part of the statement.
        const QString column = call.tenant == 1 ? QStringLiteral("tenant2_no") : QStringLiteral("tenant1_no");
        auto plan = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
        plan->findFirst(db::Criteria::eq(column, number));
        kind = !plan->noMatch() && plan->field(F724::Device).toInt() == kGroupDevice ? kKindGroup : kKindPort;
    }
    call.grid.setTextMatrix(call.row, call.col - 1, GetItemText(call.valueList, kind));
}

// MMC 761: digits shown with two decimals, or three from version 2.46 in country 1.
QString withDecimals(const QString& digits, bool thousandths)
{
    const qsizetype n = digits.size();
    if (thousandths) {
        switch (n) {
        case 1: return QStringLiteral("0.00") + digits;
        case 2: return QStringLiteral("0.0") + digits;
        case 3: return QStringLiteral("0.") + digits;
        case 4: return digits.left(1) + QLatin1Char('.') + digits.mid(1, 3);
        default: return digits.left(2) + QLatin1Char('.') + digits.mid(2, 3);
        }
    }
    switch (n) {
    case 1: return QStringLiteral("0.0") + digits;
    case 2: return QStringLiteral("0.") + digits;
    case 3: return digits.left(1) + QLatin1Char('.') + digits.mid(1, 2);
    default: return digits.left(2) + QLatin1Char('.') + digits.mid(2, 2);
    }
}

void rule761(MmcAfterEdit& call)
{
    const bool thousandths = gDbVersion >= 246 && gCountryId == 1;
    CheckNumberRange(&call.sheet, call.row, call.col, 0, thousandths ? 99999 : 9999, call.text);
    if (gEditAccepted)
        call.grid.setTextMatrix(call.row, 2, withDecimals(call.text, thousandths));
}

// MMC 763: a prefix-free code; column 3 one of the pick ports or the not-set word; column 4 a
// port of line type 7631.
constexpr int kPort1NotSetText = 10002;
constexpr int kLineTypePort1 = 7630;
constexpr int kLineTypePort2 = 7631;

void pickPort763(MmcAfterEdit& call)
{
    QStringList candidates;
    for (int i = 0; i < 4; ++i)
        candidates << GetNumberOfPort(gMmc763PickPorts[i], call.entryTenant);
    candidates << LoadTitleString(kPort1NotSetText);
    if (gDbVersion < 260)
        candidates << GetNumberOfPort(gExtraPickPort, call.entryTenant);
    PickList list;
    for (const QString& candidate : candidates) {
        if (candidate.compare(call.text, Qt::CaseInsensitive) == 0)
            return;
        list.addItem(candidate);
    }
    if (list.isEmpty()) {
        Refuse(call.grid, call.row, call.col, RuleText(Text::NoValidValue), RuleText(Text::InputError));
        return;
    }
    list.offer(call.sheet);
}

void rule763(MmcAfterEdit& call)
{
    switch (call.col) {
    case 1: CheckNameInColumn(call, 16, true); break;
    case 3: pickPort763(call); break;
    case 4: CheckNumberByLineType(&call.sheet, kLineTypePort2, call.tenant, call.text); break;
    default: break;
    }
}

void rule764(MmcAfterEdit& call)
{
    if (call.col == 1)
        CheckNameInColumn(call, 16, false);
}

// MMC 743 and 745: a station number of the sheet's line type.
void stationRule(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, call.mmc, call.tenant, call.text);
}

// Every column but 1 waits for column 1; the last rows take column 4 alone.
void editable763(MmcEditability& call)
{
    EditableOnceColumnOneHolds(call);
    if (call.row == 200 || (call.row == 199 && gDbVersion >= 260))
        SetEditable(call, call.col == 4);
}

} // namespace

void CheckNameInColumn(MmcAfterEdit& call, int length, bool prefixFree)
{
    const int first = call.grid.fixedRows();
    const int last = call.grid.rows() - 1;
    CheckMaxLengthCut(&call.sheet, call.row, call.col, length, int(call.text.size()));
    if (!gEditAccepted)
        return;
    if (prefixFree)
        CheckPrefixInColumn(&call.sheet, first, last, call.row, call.col);
    else
        CheckDuplicateInColumn(&call.sheet, first, last, call.row, call.col);
}

void CheckNumberWithKind(MmcAfterEdit& call, int lineType)
{
    CheckNumberByLineType(&call.sheet, lineType, call.tenant, call.text);
    if (gEditAccepted)
        SetNumberKindText(&call.sheet, lineType, vb::Trim(call.grid.textMatrix(call.row, call.col)), call.row, call.col);
}

MmcEditRules RulesOf743()
{
    return {
        .afterEdit = stationRule,
        .lineTypes = {{kLineTypeGroups743, LineTypeExtra::GroupNumbers, {kGroupTypeOfLineType743a, kGroupTypeOfLineType743b}}},
    };
}

MmcEditRules RulesOf745()
{
    return {.afterEdit = stationRule};
}

MmcEditRules RulesOf749()
{
    return {.valueList = [](MmcValueList& call) {
        ListBuilder list(call);
        list.appendIds(0, IsOneOf(CardOfRowPort(call), {67, 68}) ? 2 : 3).done();
    }};
}

MmcEditRules RulesOf759()
{
    return {.afterEdit = rule759, .editability = EditableOnceColumnOneHolds, .withoutDigit = true};
}

MmcEditRules RulesOf761()
{
    return {.afterEdit = rule761};
}

MmcEditRules RulesOf763()
{
    return {
        .afterEdit = rule763,
        .editability = editable763,
        .lineTypes = {{kLineTypePort1, LineTypeExtra::Word}, {kLineTypePort2, LineTypeExtra::Word}},
    };
}

MmcEditRules RulesOf764()
{
    return {.afterEdit = rule764, .editability = EditableOnceColumnOneHolds};
}

} // namespace q40
