#include "mmc/200/editing_rules_200.h"
#include "core/applicability.h"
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
#include "rules/pick_list.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kLineTypePair = 2171;
constexpr int kTypeOfAssociates = 5;        // MMC 221: the station type MMC 222 may name
constexpr int kLineTypeGroups = 224;
constexpr int kGroupTypeOfLineType224 = 8;
constexpr int kLineTypeStations = 2241;   // its list starts with "none" and "all"
constexpr VbColor kUnpairedColor = 0xFFFFFF;
constexpr VbColor kPairedColor = 0xC0C0C0;  // the row that the pair was entered in elsewhere

QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// ---- MMC 217: column 1 the row's station, column 2 its partner, column 3 "v" on the row
// that shows a pair entered in another row.

void unpair(GridModel& grid, int row)
{
    grid.setTextMatrix(row, 3, QString());
    grid.setTextMatrix(row, 2, QString());
    grid.setCellBackColor(row, 2, row, 2, kUnpairedColor);
}

void rule217(MmcAfterEdit& call)
{
    GridModel& grid = call.grid;
    const int row = call.row;
    CheckNumberByLineType(&call.sheet, kLineTypePair, call.tenant, call.text);
    if (!gEditAccepted)
        return;
    const QString own = cellAt(grid, row, 1);
    const QString partner = cellAt(grid, row, 2);
    if (own == partner) {
        dialogs::dialogs().messageBox(RuleText(Text::AlreadyInUse), RuleText(Text::InputError),
                                      dialogs::MsgIcon::Critical);
        grid.setTextMatrix(row, 2, gOldCellText);
        gEditAccepted = false;
        return;
    }
    // Either station may stand in one pair only: older pairs with either of them are undone.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (r == row)
            continue;
        const QString other = cellAt(grid, r, 2);
        if (other == partner || other == own)
            unpair(grid, r);
    }
    // The partner's own row shows the pair too, marked as entered elsewhere.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (cellAt(grid, r, 1) != partner)
            continue;
        grid.setTextMatrix(r, 3, QStringLiteral("v"));
        grid.setTextMatrix(r, 2, own);
        grid.setCellBackColor(r, 2, r, 2, kPairedColor);
        break;
    }
    grid.setTextMatrix(row, 3, QString());
    grid.setCellBackColor(row, 2, row, 2, kUnpairedColor);
    grid.select(row, 2);
}

// ---- MMC 219: the rest of a row belongs to its key in column 0.

void rule219(MmcAfterEdit& call)
{
    if (call.col != 0)
        return;
    GridModel& grid = call.grid;
    if (cellAt(grid, call.row, 0) == gOldCellText || grid.cols() < 2)
        return;
    grid.select(call.row, 1, call.row, grid.cols() - 1);
    grid.clear(ClearWhere::Selection, ClearWhat::Everything);
    grid.select(call.row, 0);
}

// ---- MMC 222: only stations of type 5 (MMC 221), each once.

void rule222(MmcAfterEdit& call)
{
    GridModel& grid = call.grid;
    PickList candidates;
    {
        auto ports = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 221 WHERE type = ? ORDER BY port_no"),
                                              {kTypeOfAssociates});
        for (; !ports->eof(); ports->moveNext()) {
            const QString number = GetNumberOfPort(ports->field(QStringLiteral("port_no")).toInt(), call.entryTenant);
            if (number == call.text) {
                ports->close();
                CheckDuplicateInColumn(&call.sheet, 1, grid.rows() - 1, call.row, call.col);
                return;
            }
            candidates.addItem(number);
        }
    }
    if (candidates.isEmpty()) {
        Refuse(grid, call.row, call.col, RuleText(Text::NoValidValue), RuleText(Text::InputError));
        return;
    }
    candidates.offer(call.sheet);
}

// A station emptied leaves its row, and the row of its former partner, without a pair.
void emptied217(MmcCellEdit& call)
{
    GridModel& grid = call.grid;
    grid.setTextMatrix(call.row, 3, QString());
    grid.setCellBackColor(call.row, 2, call.row, 2, kUnpairedColor);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (cellAt(grid, r, 1) == gOldCellText) {
            grid.setTextMatrix(r, 3, QString());
            grid.setTextMatrix(r, 2, QString());
            grid.setCellBackColor(r, 2, r, 2, kUnpairedColor);
            break;
        }
    }
}

void editable217(MmcEditability& call)
{
    if (call.col == 2)
        SetEditable(call, call.grid.textMatrix(call.row, 3) != QLatin1String("v"));
}

// The key in column 0 decides which columns its row takes.
void editable219(MmcEditability& call)
{
    if (call.col == 0) {
        SetEditable(call, true);
        return;
    }
    const int code = GetItemValue(call.valueList, CellText(call, call.row, 0), false);
    switch (code) {
    case 1: SetEditable(call, call.col == 1 || call.col == 2); break;
    case 2: SetEditable(call, call.col == 3); break;
    case 3: SetEditable(call, call.col >= 4); break;
    default: SetEditable(call, false); break;
    }
}

} // namespace

MmcEditRules RulesOf217()
{
    return {.afterEdit = rule217, .emptied = emptied217, .editability = editable217};
}

MmcEditRules RulesOf219()
{
    return {.afterEdit = rule219, .editability = editable219};
}

MmcEditRules RulesOf222()
{
    return {.afterEdit = rule222};
}

MmcEditRules RulesOf224()
{
    return {.lineTypes = {
                {kLineTypeGroups, LineTypeExtra::GroupNumbers, {kGroupTypeOfLineType224}},
                {.lineType = kLineTypeStations, .listHead = {Text::NoDevice, Text::AllStations}},
            }};
}

} // namespace q40
