// The editing rules of the code and routing sheets, each kept in its MMC's description: lengths,
// codes unique or free of prefix conflicts within their column, number columns tied to the
// length of the row's code, station numbers by line type and the station-group list of MMC
// 718; the characters of codes and dial strings; the cells that wait for a row's code; the
// lists and key lengths of the pages of 701 and 716.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/column_validators.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/key_classes.h"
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
constexpr int kLineType705 = 705;
constexpr int kTextOfDestinationD = 15;   // MMC 714's list names a "D" number with this text
constexpr const char* kCodeKeys = "XYZExyze*";   // besides the digits, in the codes of 702 and 703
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
            SetNumberKindText(&call.sheet, kLineType714, cellAt(call.grid, call.row, call.col), call.row, call.col,
                              kTextOfDestinationD);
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

// ---- Editability, value lists and keys

void emptied710(MmcCellEdit& call)
{
    // A row without a code holds no settings.
    if (call.col == 1) {
        call.grid.setTextMatrix(call.row, 2, QString());
        call.grid.setTextMatrix(call.row, 3, QString());
    }
}

void valueList701(MmcValueList& call)
{
    ListBuilder list(call);
    if (call.groupIndex == 4)
        list.appendIds(10, 17).done();
    else
        list.plainIds({0, 1}).done();
}

void valueList716(MmcValueList& call)
{
    ListBuilder list(call);
    if (call.groupIndex == 0)
        list.plainIds({10, 11}).done();
    else if (call.groupIndex == 1 && call.col == 2)
        list.appendIds(20, 23).done();
}

// The pages of MMC 716 type numbers of their own lengths.
bool keys716(const MmcKey& key)
{
    KeyClass k = keys::none;
    switch (GroupIndexOf(key.sheet)) {
    case 1: k = key.col == 1 ? keys::digits(4) : keys::none; break;
    case 2: k = keys::digits(10); break;
    case 3: k = {Keys::OneToFour, 2}; break;
    default: break;
    }
    return k.takes(key.key, key.bytes);
}

} // namespace

MmcEditRules RulesOf701()
{
    return {.valueList = valueList701};
}

MmcEditRules RulesOf705()
{
    return {
        .digitFourKeys = DigitsAnd("#*PFCpfc[]"),
        .lineTypes = {{kLineType705, LineTypeExtra::ExtraNumber}},
    };
}

MmcEditRules RulesOf707()
{
    return {.afterEdit = rule707, .editability = EditableOnceColumnOneHolds};
}

MmcEditRules RulesOf708()
{
    return {.afterEdit = rule708, .pasteChecksWholeText = true};
}

MmcEditRules RulesOf709()
{
    return {.afterEdit = [](MmcAfterEdit& call) { codeRule(call, 4); }};
}

MmcEditRules RulesOf7091()
{
    return {.afterEdit = [](MmcAfterEdit& call) { codeRule(call, 4); }};
}

MmcEditRules RulesOf7092()
{
    return {.afterEdit = [](MmcAfterEdit& call) { codeRule(call, 14); }};
}

MmcEditRules RulesOf710()
{
    return {.afterEdit = rule710,
            .emptied = emptied710,
            .editability = EditableOnceColumnOneHolds,
            .pasteChecksWholeText = true};
}

MmcEditRules RulesOf711()
{
    return {.editability = EditableOnceKeyed({2, 5, 8}, -1)};
}

MmcEditRules RulesOf713()
{
    return {.digitFourKeys = DigitsAnd("#*Pp")};
}

MmcEditRules RulesOf714()
{
    return {
        .afterEdit = rule714,
        .editability = EditableOnceColumnOneHolds,
        .digitFourKeys = DigitsAnd("#*AaBbDd"),
        .pasteTakesDigitFourKeys = true,
        .pasteChecksWholeText = true,
        .lineTypes = {{kLineType714, LineTypeExtra::ExtraNumberAndAbd}},
    };
}

MmcEditRules RulesOf716()
{
    return {.afterEdit = rule716, .valueList = valueList716, .keys = keys716};
}

MmcEditRules RulesOf718()
{
    return {.afterEdit = rule718};
}

MmcEditRules RulesOf702And703()
{
    return {.digitFourKeys = DigitsAnd(kCodeKeys)};
}

} // namespace q40
