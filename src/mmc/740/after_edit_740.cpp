// The after-edit rules of MMC 728-764: lists whose names are unique or prefix-free, number cells
// with their kind written beside them, MMC 734's values kept packed to the left, MMC 761's value
// shown with its decimals, MMC 763's pick-port cell, and the station cells of 743 and 745.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "platform/db/database.h"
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

int firstRow(const MmcAfterEdit& call) { return call.grid.fixedRows(); }
int lastRow(const MmcAfterEdit& call) { return call.grid.rows() - 1; }

// A name cut to `length` when the user agrees, then unique (or prefix-free) in its column.
void checkName(MmcAfterEdit& call, int length, bool prefixFree)
{
    CheckMaxLengthCut(&call.sheet, call.row, call.col, length, int(call.text.size()));
    if (!gEditAccepted)
        return;
    if (prefixFree)
        CheckPrefixInColumn(&call.sheet, firstRow(call), lastRow(call), call.row, call.col);
    else
        CheckDuplicateInColumn(&call.sheet, firstRow(call), lastRow(call), call.row, call.col);
}

// A station number of the line type, with its kind written into the cell to its left.
void checkNumberWithKind(MmcAfterEdit& call, int lineType)
{
    CheckNumberByLineType(&call.sheet, lineType, call.tenant, call.text);
    if (gEditAccepted)
        SetNumberKindText(&call.sheet, lineType, vb::Trim(call.grid.textMatrix(call.row, call.col)), call.row, call.col);
}

void rule728(MmcAfterEdit& call) { checkName(call, 14, false); }
void rule730(MmcAfterEdit& call) { checkName(call, 10, false); }

void rule732(MmcAfterEdit& call)
{
    if (call.col == 1)
        checkName(call, 4, false);
    else if (call.col == 3)
        checkNumberWithKind(call, 732);
}

void rule733(MmcAfterEdit& call) { checkNumberWithKind(call, 733); }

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

// MMC 759: the type cell beside a number says what the number is, also after a refusal (it
// then describes the number put back).
constexpr int kKindNone = 30;
constexpr int kKindPort = 31;
constexpr int kKindGroup = 32;
constexpr int kGroupDevice = 102;

void rule759(MmcAfterEdit& call)
{
    // The sheet's rule for every cell, an emptied one included.
    if (call.col == 1) {
        if (!call.text.isEmpty())
            checkName(call, 16, false);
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
    case 1: checkName(call, 16, true); break;
    case 3: pickPort763(call); break;
    case 4: CheckNumberByLineType(&call.sheet, 7631, call.tenant, call.text); break;
    default: break;
    }
}

void rule764(MmcAfterEdit& call)
{
    if (call.col == 1)
        checkName(call, 16, false);
}

// MMC 743 and 745: a station number of the sheet's line type.
void stationRule(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, call.mmc, call.tenant, call.text);
}

} // namespace

void RegisterAfterEditRules_740()
{
    RegisterAfterEditRuleOfMmc(728, rule728);
    RegisterAfterEditRuleOfMmc(730, rule730);
    RegisterAfterEditRuleOfMmc(732, rule732);
    RegisterAfterEditRuleOfMmc(733, rule733);
    RegisterAfterEditRuleOfMmc(734, rule734);
    RegisterAfterEditRuleOfMmc(743, stationRule);
    RegisterAfterEditRuleOfMmc(745, stationRule);
    RegisterAfterEditRuleOfMmc(759, rule759);
    RegisterAfterEditRuleOfMmc(761, rule761);
    RegisterAfterEditRuleOfMmc(763, rule763);
    RegisterAfterEditRuleOfMmc(764, rule764);
}

} // namespace q40
