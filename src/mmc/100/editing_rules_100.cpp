#include "data/field_positions.h"
#include "mmc/100/editing_rules_100.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/column_validators.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include <array>
#include <vector>

namespace q40 {

using namespace rules;

namespace {

constexpr int kLineTypeForwardStation = 1020;   // destinations a call may be forwarded to
constexpr int kLineTypeLastDestination = 1025;  // MMC 102's fifth destination
constexpr int kLineTypeSpeedDial = 1051;
constexpr const char* kDialKeys = "#*PFCpfc[]";  // besides the digits, in dial strings
constexpr int kTextNoMessage = 8683;            // MMC 115 code 0
constexpr int kMmcMessageTexts = 715;           // the tenants' message texts

QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// A station cell whose number names a station leaves no room for a dial text beside it.
void emptyTextBesideStation(MmcAfterEdit& call, int stationCol, int textCol)
{
    if (textCol >= call.grid.cols())
        return;
    if (CheckNumberOfLineType(call.tenant, cellAt(call.grid, call.row, stationCol)))
        call.grid.setTextMatrix(call.row, textCol, QString());
}

// ---- MMC 102

// The destination columns a forward type needs: for each pair, at least one of its cells must
// be filled before the type can be chosen.
std::vector<std::array<int, 2>> destinationsOfForwardType(int type)
{
    switch (type) {
    case 1: return {{3, 4}};
    case 2: return {{5, 6}};
    case 3: return {{7, 8}};
    case 4: return {{5, 6}, {7, 8}};
    case 5: return {{9, 10}};
    case 6: return {{11, 11}};
    default: return {};
    }
}

void forwardTypeOf102(MmcAfterEdit& call)
{
    const int type = GetItemValue(call.valueList, call.text, false);
    for (const auto& pair : destinationsOfForwardType(type)) {
        const bool empty = cellAt(call.grid, call.row, pair[0]).isEmpty()
                           && cellAt(call.grid, call.row, pair[1]).isEmpty();
        if (!empty)
            continue;
        dialogs::dialogs().messageBox(QStringLiteral("Please first input the destination number...."),
                                      LoadTitleString(Text::ProgramTitle), dialogs::MsgIcon::Information);
        RefuseSilently(call.grid, call.row, call.col);
        return;
    }
}

void destinationOf102(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, kLineTypeForwardStation, call.tenant, call.text);
    // A refused destination is left empty rather than given its old number back.
    if (!gEditAccepted)
        call.grid.setTextMatrix(call.row, call.col, QString());
    emptyTextBesideStation(call, call.col, call.col + 1);
}

void rule102(MmcAfterEdit& call)
{
    switch (call.col) {
    case 2:
        forwardTypeOf102(call);
        break;
    case 3:
    case 5:
    case 7:
    case 9:
        destinationOf102(call);
        break;
    case 11:
        CheckNumberByLineType(&call.sheet, kLineTypeLastDestination, call.tenant, call.text);
        emptyTextBesideStation(call, call.col, call.col + 1);
        break;
    default:
        break;
    }
}

// ---- MMC 115

// The text of a message code as column 3 shows it right after the code was typed: code 0 has
// a fixed text; any other code shows the tenant's message code - 1 of table 715, or the
// default text of that code when the tenant has none.
QString messageTextOfCode(MmcAfterEdit& call, db::Recordset& messages, int code)
{
    if (code == 0)
        return LoadTitleString(kTextNoMessage);
    messages.findFirst(db::Criteria::eq(QStringLiteral("tenant_no"), call.tenant)
                       && db::Criteria::eq(QStringLiteral("msg_no"), code - 1));
    if (!messages.noMatch()) {
        const QVariant text = messages.field(F715::msg_text);
        return text.isNull() ? QString() : vb::Trim(text.toString());
    }
    auto defaults = OpenDefaultList(kMmcMessageTexts);
    return GetItemText(*defaults, code);
}

// Minutes or days of a message time, by the unit chosen two columns to the left; kept as two
// digits.
void messageTimeOf115(MmcAfterEdit& call)
{
    const QString unit = cellAt(call.grid, call.row, call.col - 2);
    if (unit == GetItemText(call.valueList, 1))
        CheckNumberRange(&call.sheet, call.row, call.col, 0, 59, call.text);
    else if (unit == GetItemText(call.valueList, 2))
        CheckNumberRange(&call.sheet, call.row, call.col, 1, 31, call.text);
    else
        RefuseSilently(call.grid, call.row, call.col);
    if (gEditAccepted && LeadingNumber(call.text) < 10 && call.text.size() < 2)
        call.grid.setTextMatrix(call.row, call.col, QStringLiteral("0") + call.text);
}

void rule115(MmcAfterEdit& call)
{
    auto messages = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 715"));
    switch (call.col) {
    case 2:
        CheckNumberRange(&call.sheet, call.row, call.col, 0, 20, call.text);
        if (gEditAccepted)
            call.grid.setTextMatrix(call.row, 3, messageTextOfCode(call, *messages, int(LeadingNumber(call.text))));
        break;
    case 6:
    case 9:
    case 12:
    case 15:
    case 18:
        messageTimeOf115(call);
        break;
    default:
        break;
    }
}

// ---- MMC 120: column 7 counts 1 to 99, or holds the text that stands for no limit.

bool isCountOf120(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int n = text.toInt();
    return n >= 1 && n <= 99;
}

void rule120(MmcAfterEdit& call)
{
    if (call.col != 7)
        return;
    if (!isCountOf120(call.text) && call.text != GetItemText(call.valueList, 50))
        RefuseSilently(call.grid, call.row, call.col);
}

// A destination emptied takes its option and its text along.
void emptied102(MmcCellEdit& call)
{
    GridModel& grid = call.grid;
    const int col = call.col;
    auto values = OpenValueList(call.mmc);
    const int option = GetItemValue(*values, vb::Trim(grid.textMatrix(call.row, 2)), false);
    const bool resetsOption = ((col == 3 || col == 9 || col == 11) && option == 1)
                              || ((col == 5 || col == 7) && (option == 2 || option == 4));
    if (resetsOption)
        grid.setTextMatrix(call.row, 2, GetItemText(*values, 0));
    // A destination's text goes with it; the last destination may have no text column.
    if ((col == 3 || col == 5 || col == 7 || col == 9 || col == 11) && col + 1 < grid.cols())
        grid.setTextMatrix(call.row, col + 1, QString());
}

void editable102(MmcEditability& call)
{
    if (IsOneOf(call.col, {3, 5, 7, 9, 11}))
        SetEditable(call, true);
    else if (IsOneOf(call.col, {4, 6, 8, 10, 12}))
        EditableUnlessStationBeside(call);
}

void editable115(MmcEditability& call)
{
    if (call.col == 2)
        SetEditable(call, true);
    else if (call.col >= 3 && call.col <= 18 && LeadingNumber(call.grid.textMatrix(call.row, 2)) < 16)
        SetEditable(call, false);
}

void valueList115(MmcValueList& call)
{
    if (!IsOneOf(call.col, {5, 8, 11, 14, 17}))
        return;
    ListBuilder list(call);
    const QString kind = CellText(call, call.row, call.col - 1);
    if (kind == list.t(1))
        list.appendNumbers(0, 23, true).done();
    else if (kind == list.t(2))
        list.appendIds(10, 21).done();
}

void valueList120(MmcValueList& call)
{
    if (call.col == 7) {
        ListBuilder list(call);
        list.appendNumbers(1, 99, true).append(list.t(50)).done();
    }
}

void valueList121(MmcValueList& call)
{
    ListBuilder list(call);
    if (gCountryId == 0)
        list.startWith(list.t(0));
    list.appendIds(1, 11);
    if (gDbVersion >= 245)
        list.append(list.t(12));
    if (gDbVersion >= 410 && gCountryId == 21)
        list.append(list.t(13));
    list.done();
}

// An accepted edit of a station's row is copied to the row of its paired station.
void copyRowToPairedStation(MmcCellEdit& call)
{
    CopyToPairedStationRows(call.sheet, call.row, call.grid.fixedCols(), call.grid.cols() - 1);
}

} // namespace

void CheckStationAndDialText(MmcAfterEdit& call, int lineType)
{
    if (call.col != 2 && call.col != 4 && call.col != 6 && call.col != 8)
        return;
    CheckNumberByLineType(&call.sheet, lineType, call.tenant, call.text);
    emptyTextBesideStation(call, call.col, call.col + 1);
}

void EditableUnlessStationInColumnBefore(MmcEditability& call)
{
    if (IsOneOf(call.col, {3, 5, 7, 9}))
        EditableUnlessStationBeside(call);
}

MmcEditRules RulesOf100()
{
    return {.accepted = [](MmcCellEdit& call) { CopyToPairedStationRows(call.sheet, call.row, 3, 3); }};
}

MmcEditRules RulesOf102()
{
    return {
        .afterEdit = rule102,
        .emptied = emptied102,
        .accepted = copyRowToPairedStation,
        .editability = editable102,
        .digitFourKeys = DigitsAnd(kDialKeys),
        .lineTypes = {{kLineTypeForwardStation, LineTypeExtra::ExtraNumber}},
    };
}

MmcEditRules RulesOf105()
{
    return {
        .digitFourKeys = DigitsAnd(kDialKeys),
        .lineTypes = {{kLineTypeSpeedDial, LineTypeExtra::ExtraNumber}},
    };
}

MmcEditRules RulesOf115()
{
    return {.afterEdit = rule115, .editability = editable115, .valueList = valueList115};
}

MmcEditRules RulesOf118()
{
    return {
        .afterEdit = [](MmcAfterEdit& call) { CheckStationAndDialText(call, kLineTypeForwardStation); },
        .editability = EditableUnlessStationInColumnBefore,
        .digitFourKeys = DigitsAnd(kDialKeys),
    };
}

MmcEditRules RulesOf120()
{
    return {.afterEdit = rule120, .valueList = valueList120};
}

MmcEditRules RulesOf121()
{
    return {.valueList = valueList121};
}

} // namespace q40
