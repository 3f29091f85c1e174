/*
 * Checks what is typed into the sheets of MMC 601 to 615 and decides which cells, lists and keys
 * they offer. The RulesOf functions at the end bundle these handlers into one MmcEditRules per MMC
 * or range of MMCs, and several MMCs share a handler. The after-edit rules pass their verdict
 * through the global gEditAccepted: a later check reads it to see whether an earlier one has
 * refused the text, so the order of the calls matters. Limits over a whole sheet are worked out
 * afresh from the grid at each edit, with no running totals kept.
 */
#include "mmc/600/editing_rules_600.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/column_validators.h"
#include "rules/edit_state.h"
#include "rules/key_classes.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"

namespace q40 {

using namespace rules;

namespace {

// Rows 30 to 77 give a group of MMC 601 48 member places.
constexpr int kFirstMemberRow = 30;
constexpr int kLastMemberRowOf601 = 77;
constexpr int kQueueLimitRow = 79;
constexpr int kFirstListRowOf601 = 78;        // rows 78 on take their lists without a digit
constexpr int kLineTypeMembers601 = 6010;
constexpr int kLineType607 = 607;
constexpr int kTypeRow = 3;
constexpr int kRingModeRow = 4;
constexpr int kRingAll = 12;                 // value-list number of the ring mode that rings every member
constexpr int kFirstRowBeyondRingAll = 62;   // a group ringing all takes members 1 to 32
constexpr int kNoLimitText = 30;
constexpr int kValueCol = 2;
constexpr int kSpeedDialCapacity = 200;
constexpr int kAmountCapacity = 2000;
constexpr int kMaxStatusOn = 100;
constexpr int kTextRingAllMembers = 2044;
constexpr int kTextStepsOfTen = 2039;

// Trimmed, so a cell holding only blanks counts as empty in the sums.
QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// Only shows the message: the caller has to empty the cell and clear gEditAccepted itself, as
// memberOf601 does.
void showError(int prompt, int title)
{
    dialogs::dialogs().messageBox(LoadTitleString(prompt), LoadTitleString(title), dialogs::MsgIcon::Critical,
                                  dialogs::MsgButtons::OK);
}

// The sum of column 2 over the data rows other than the edited one.
qint64 sumOfOtherRows(const GridModel& grid, int row)
{
    // The edited row stays out because its new value is what the remaining capacity is compared
    // with; counting it here would charge it twice.
    qint64 sum = 0;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (r != row && !cellAt(grid, r, kValueCol).isEmpty())
            sum += LeadingNumber(cellAt(grid, r, kValueCol));
    return sum;
}

// Must follow a check that settles gEditAccepted, so that a number already refused is not tested
// for duplicates too. The search stays within the edited column.
void noDuplicateFrom(MmcAfterEdit& call, int firstRow, int lastRow)
{
    if (gEditAccepted)
        CheckDuplicateInColumn(&call.sheet, firstRow, lastRow, call.row, call.col);
}

// ---- MMC 601: members checked by the group type of row 3 (line type 601 followed by the type's
// number, plus 1); a group that rings all takes 32 members. Row 79: 1 to 9999 or the no-limit text.
void memberOf601(MmcAfterEdit& call)
{
    // Ring mode and type come from the edited column, since each column is a group of its own.
    const int ringMode = GetItemValue(call.valueList, cellAt(call.grid, kRingModeRow, call.col), false);
    // Member 1 is in row 30 and member 32 in row 61, so row 62 is the first one refused.
    if (ringMode == kRingAll && call.row >= kFirstRowBeyondRingAll) {
        showError(kTextRingAllMembers, Text::InputError);
        call.grid.setTextMatrix(call.row, call.col, QString());
        gEditAccepted = false;
        return;
    }
    const int type = GetItemValue(call.valueList, cellAt(call.grid, kTypeRow, call.col), false);
    // The type is appended as text, not added: type 5 gives "6015", plus 1 is line type 6016.
    const int lineType = int(QStringLiteral("601%1").arg(type).toLongLong() + 1);
    const QString exclusions = gDbVersion >= 410 && ringMode == kRingAll ? QStringLiteral("68,92") : QString();
    CheckNumberByLineType(&call.sheet, lineType, call.tenant, call.text, exclusions);
    noDuplicateFrom(call, kFirstMemberRow, kLastMemberRowOf601);
}

void queueLimitOf601(MmcAfterEdit& call)
{
    const QString noLimit = GetItemText(call.valueList, kNoLimitText);
    if (call.text.compare(noLimit, Qt::CaseInsensitive) == 0)
        return;
    // 9999 stands for no limit and is replaced by that text, so it never reaches the range check
    // below.
    if (call.text == QLatin1String("9999")) {
        call.grid.setTextMatrix(call.row, call.col, noLimit);
        return;
    }
    CheckNumberRange(&call.sheet, call.row, call.col, 1, 9999, call.text);
}

// An emptied cell is accepted as it is, and so are rows outside the members and the queue limit.
void rule601(MmcAfterEdit& call)
{
    if (call.text.isEmpty())
        return;
    if (call.row >= kFirstMemberRow && call.row <= kLastMemberRowOf601)
        memberOf601(call);
    else if (call.row == kQueueLimitRow)
        queueLimitOf601(call);
}

// ---- MMC 602 to 605 and 615: member stations by line type, once per column.
void memberRule(MmcAfterEdit& call, int lineType, int firstRow)
{
    CheckNumberByLineType(&call.sheet, lineType, call.tenant, call.text);
    noDuplicateFrom(call, firstRow, call.grid.rows() - 1);
}

void rule602To604(MmcAfterEdit& call)
{
    // The line type follows from the MMC: 602 gives 6021, 604 gives 6041.
    if (!call.text.isEmpty())
        memberRule(call, call.mmc * 10 + 1, kFirstMemberRow);
}

void rule615(MmcAfterEdit& call)
{
    if (call.text.isEmpty() || call.row < kFirstMemberRow)
        return;
    // Columns 7 and 8 take their numbers by a line type of their own.
    memberRule(call, call.col == 7 || call.col == 8 ? 6150 : 6151, kFirstMemberRow);
}

// ---- MMC 606: 0 to 5 blocks a port; the ports and the system together 200 at most.
void rule606(MmcAfterEdit& call)
{
    CheckNumberRange(&call.sheet, call.row, call.col, 0, 5, call.text);
    if (!gEditAccepted)
        return;
    // The system's share is read from the text of the group box. With 190 in the other rows and 7
    // for the system, 197 are used and this port may have 3 at most.
    const qint64 used = sumOfOtherRows(call.grid, call.row) + LeadingNumber(call.sheet.cboGroup().text());
    CheckNumberRange(&call.sheet, call.row, call.col, 0, int(kSpeedDialCapacity - used), call.text);
}

// ---- MMC 607: the destination by line type, then its kind into the cell to its left.
void rule607(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, 607, call.tenant, call.text);
    // The kind is written only for an accepted number; RulesOf607 clears the same cell when the
    // destination is emptied.
    if (gEditAccepted)
        SetNumberKindText(&call.sheet, call.mmc, call.text, call.row, call.col);
}

// ---- MMC 608 and 609: tens from 0 to 50 a port, 2000 at most in all.
void rule608(MmcAfterEdit& call)
{
    CheckNumberRange(&call.sheet, call.row, call.col, 0, 50, call.text);
    if (!gEditAccepted || call.text.isEmpty())
        return;
    // The range check alone would let 25 through; the remainder of 5 refuses it.
    if (LeadingNumber(call.text) % 10 != 0) {
        Refuse(call.grid, call.row, call.col, LoadTitleString(kTextStepsOfTen), LoadTitleString(Text::InputError));
        return;
    }
    // With 1970 in the other rows, this port can take 30 at most, although 50 passed the first
    // check.
    CheckNumberRange(&call.sheet, call.row, call.col, 0, int(kAmountCapacity - sumOfOtherRows(call.grid, call.row)),
                     call.text);
}

// ---- MMC 611 and 612: at most 100 stations hold value-list text 1.
void rule611(MmcAfterEdit& call)
{
    const QString on = GetItemText(call.valueList, 1);
    // The rule reads the cell and not the edit's text, so the grid must already hold the new
    // value. Changing a station to any other text is not limited.
    if (cellAt(call.grid, call.row, kValueCol) != on)
        return;
    int others = 0;
    for (int r = call.grid.fixedRows(); r < call.grid.rows(); ++r)
        if (r != call.row && cellAt(call.grid, r, kValueCol) == on)
            ++others;
    // The edited row is not among the others: with 99 of them this station becomes the 100th and
    // passes, with 100 it is refused.
    if (others >= kMaxStatusOn)
        Refuse(call.grid, call.row, call.col, LoadTitleString(Text::NoValidValue) + QStringLiteral(" (FREE: 0)"),
               LoadTitleString(Text::InputError));
}

// ---- MMC 614: 1 to 300 on the station page, 301 to 500 on the others.
void rule614(MmcAfterEdit& call)
{
    if (GroupIndexOf(call.sheet) == 0)
        CheckNumberRange(&call.sheet, call.row, call.col, 1, 300, call.text);
    else
        CheckNumberRange(&call.sheet, call.row, call.col, 301, 500, call.text);
}

// ---- Editability, value lists and keys

void editable601(MmcEditability& call)
{
    const QString kind = CellText(call, 3, call.col);
    // The database version decides how far the group type locks rows: from 264 it governs rows 78
    // and 79, from 260 to 263 row 78 only, and before that every row can be edited.
    if (gDbVersion >= 264) {
        if (call.row == 78)
            SetEditable(call, kind != ItemText(call, 2));
        else if (call.row == 79)
            SetEditable(call, kind == ItemText(call, 0) || kind == ItemText(call, 5));
        else
            SetEditable(call, true);
    } else if (gDbVersion >= 260) {
        SetEditable(call, call.row != 78 || kind != ItemText(call, 2));
    } else {
        SetEditable(call, true);
    }
}

void valueList601(MmcValueList& call)
{
    ListBuilder list(call);
    if (call.row == 3) {
        // The column whose heading number equals gGroupPortBase1 is offered only types 0 and 5.
        if (LeadingNumber(call.grid.textMatrix(0, call.col)) == gGroupPortBase1)
            list.plainIds({0, 5}).done();
        else
            list.appendIds(0, gDbVersion >= 245 ? 8 : 7).done();
    } else if (call.row == 4) {
        const QString kind = CellText(call, 3, call.col);
        // The type is compared by its list text, trimmed on both sides, because the cell holds the
        // text and not the number.
        const auto is = [&](int id) { return kind == vb::Trim(list.t(id)); };
        // These types are not offered mode 12, ringing all; type 2 joins them only where
        // gCountryId is 1.
        if (is(1) || is(3) || is(4) || is(6) || is(7) || is(8) || (is(2) && gCountryId == 1))
            list.plainIds({10, 11}).done();
        else
            list.appendIds(10, 12).done();
    } else if (call.row == 78) {
        list.plainIds({20, 21}).done();
    }
}

// The member rows take dial strings; 601's queue limit row five digits. The row is the grid's
// current row.
bool keys601(const MmcKey& key)
{
    const int current = key.grid.row();
    const KeyClass k = current >= kFirstMemberRow && current <= kLastMemberRowOf601 ? keys::dialString
                       : current == kQueueLimitRow                                  ? keys::digits(5)
                                                                                    : keys::any;
    return k.takes(key.key, key.bytes);
}

// Goes by the row passed with the key, where keys601 asks the grid for its current row.
bool memberKeys(const MmcKey& key)
{
    return (key.row >= kFirstMemberRow ? keys::dialString : keys::any).takes(key.key, key.bytes);
}

// Above the member rows it sets nothing, so the editability the call came with stands.
void editableFromMemberRows(MmcEditability& call)
{
    if (call.grid.row() >= kFirstMemberRow)
        SetEditable(call, true);
}

} // namespace

MmcEditRules RulesOf601()
{
    return {
        .afterEdit = rule601,
        .editability = editable601,
        .valueList = valueList601,
        .listWithoutDigitFrom = kFirstListRowOf601,
        .keys = keys601,
        .withoutDigit = true,
        .lineTypes = {{kLineTypeMembers601, LineTypeExtra::StationNumbers}},
    };
}

MmcEditRules RulesOf605()
{
    // The members of 605 start in row 2, so the duplicate search covers row 2 to the last row.
    return {.afterEdit = [](MmcAfterEdit& call) { memberRule(call, 605, 2); }};
}

MmcEditRules RulesOf606()
{
    return {.afterEdit = rule606};
}

MmcEditRules RulesOf607()
{
    return {
        .afterEdit = rule607,
        .emptied = [](MmcCellEdit& call) { call.grid.setTextMatrix(call.row, call.col - 1, QString()); },
        .digitFourKeys = DigitsAnd("#*Pp"),
        .lineTypes = {{kLineType607, LineTypeExtra::PNumbers}},
    };
}

MmcEditRules RulesOf608()
{
    return {.afterEdit = rule608};
}

MmcEditRules RulesOf609()
{
    // 609 shares the rule of 608, and each sheet's total is summed from its own grid.
    return {.afterEdit = rule608};
}

MmcEditRules RulesOf611()
{
    return {.afterEdit = rule611};
}

MmcEditRules RulesOf612()
{
    return {.afterEdit = rule611};
}

MmcEditRules RulesOf614()
{
    return {.afterEdit = rule614};
}

MmcEditRules RulesOf615()
{
    return {
        .afterEdit = rule615,
        .editability = editableFromMemberRows,
        .keys = memberKeys,
        .withoutDigit = true,
    };
}

MmcEditRules RulesOf602To604()
{
    return {
        .afterEdit = rule602To604,
        .editability = [](MmcEditability& call) { SetEditable(call, true); },
        .keys = memberKeys,
        .withoutDigit = true,
    };
}

} // namespace q40
