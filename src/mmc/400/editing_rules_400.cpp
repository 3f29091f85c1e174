/*
 * Builds the edit rule sets for several trunk sheets, each returned by value from a RulesOf
 * function that fills just the hooks its sheet needs. The hooks work on the call they are given:
 * they read neighbouring cells of the edited row, compare them with texts of the value list by id,
 * and then change cells, check a range or offer a list. MMC 411 spreads one decision over three
 * hooks, so its text ids have to agree in all of them.
 */
#include "mmc/400/editing_rules_400.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/validators.h"
#include "rules/rule_text.h"

namespace q40 {

using namespace rules;

namespace {

// Used both by the check in rule411's neighbour rule426 and by the line types of RulesOf426, so
// the two accept the same numbers.
constexpr int kLineTypeTarget = 4260;
constexpr int kLineTypeStationList406 = 4061;

QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

QString listText(MmcAfterEdit& call, int textId)
{
    return vb::Trim(GetItemText(call.valueList, textId));
}

// ---- MMC 411: a new line kind (column 2) sets the sub-kind (column 3) to the first text of
// the list the kind takes; a trunk without a digital line keeps it.

constexpr int kNoLine = 4;
// These ids must stay the first ones of the ranges valueList411 offers, 10 to 12 and 20 to 37, or
// the preset sub-kind would not be in its own list.
constexpr int kFirstSubKind = 10;
constexpr int kSecondSubKind = 20;

void rule411(MmcAfterEdit& call)
{
    const QString line = cellAt(call.grid, call.row, 2);
    if (line == listText(call, kNoLine))
        return;
    const bool firstList = gCountryId == 1 || line == listText(call, 0);
    call.grid.setTextMatrix(call.row, 3, GetItemText(call.valueList, firstList ? kFirstSubKind : kSecondSubKind));
}

// ---- MMC 420: rows 3 and 6 hold a mode, rows 4 and 7 its count (column 1).

void rule420(MmcAfterEdit& call)
{
    GridModel& grid = call.grid;
    switch (call.row) {
    case 3:
    case 6:
        // Leaving the mode unchanged keeps the count; a changed mode in row 3 empties row 4, since
        // the old count may lie outside the new range.
        if (cellAt(grid, call.row, 1) != gOldCellText && call.row + 1 < grid.rows())
            grid.setTextMatrix(call.row + 1, 1, QString());
        break;
    case 4:
    case 7: {
        // The mode sits one row above its count: with list text 0 in row 3, row 4 takes 1 to 10,
        // with another mode 1 to 7.
        const bool repeat = cellAt(grid, call.row - 1, 1) == listText(call, 0);
        CheckNumberRange(&call.sheet, call.row, call.col, 1, repeat ? 10 : 7, call.text);
        break;
    }
    default:
        break;
    }
}

// ---- MMC 426: a target number of line type 4260, its kind written into the cell to the left.

void rule426(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, kLineTypeTarget, call.tenant, call.text);
    // A refused number must not get a kind text, so the flag left by the check is tested first.
    if (gEditAccepted)
        SetNumberKindText(&call.sheet, call.mmc, call.text, call.row, call.col);
}

// ---- MMC 430: a value of one port is copied to the other ports of its block of 32.

void copyBlockOf430(MmcCellEdit& call)
{
    // Both ends are inclusive. An edit on port 40 reaches the rows of ports 32 to 63, while port
    // 130 lies in no block and is copied nowhere.
    static constexpr int kBlocks[][2] = {{32, 63}, {64, 95}, {96, 127}, {168, 199}};
    constexpr int kFirstBlockCol = 4;
    if (call.col < kFirstBlockCol)
        return;
    GridModel& grid = call.grid;
    const qint64 port = LeadingNumber(grid.textMatrix(call.row, 0));
    for (const auto& block : kBlocks) {
        if (port < block[0] || port > block[1])
            continue;
        const QString value = grid.textMatrix(call.row, call.col);
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            const qint64 other = LeadingNumber(grid.textMatrix(r, 0));
            if (r != call.row && other >= block[0] && other <= block[1])
                grid.setTextMatrix(r, call.col, value);
        }
        return;
    }
}

// ---- Editability and value lists

void editable411(MmcEditability& call)
{
    if (call.col != 3)
        return;
    const QString option = CellText(call, call.row, 2);
    // Country 1 opens the sub-kind for line kinds 2 and 3 alone; elsewhere each kind but 4 opens
    // it.
    if (gCountryId == 1)
        SetEditable(call, option == ItemText(call, 2) || option == ItemText(call, 3));
    else
        SetEditable(call, option != ItemText(call, 4));
}

void valueList411(MmcValueList& call)
{
    ListBuilder list(call);
    const QString kind = CellText(call, call.row, 2);
    const bool noList = kind == vb::Trim(list.t(4));
    if (gCountryId == 1) {
        if (!noList)
            list.appendIds(10, 12).done();
    } else if (kind == vb::Trim(list.t(0))) {
        list.appendIds(10, 12).done();
    } else if (!noList) {
        list.appendIds(20, 37).done();
    }
}

void valueList419(MmcValueList& call)
{
    // Columns 2, 3 and 4 offer numbers up to 8, 5 and 9 after list text 0; another column gets no
    // list.
    const int last = call.col == 2 ? 8 : call.col == 3 ? 5
                                     : call.col == 4   ? 9
                                                       : 0;
    if (last == 0)
        return;
    ListBuilder list(call);
    list.startWith(list.t(0)).appendNumbers(1, last).done();
}

// The cards of these types take the last two modes only.
void valueList435(MmcValueList& call)
{
    ListBuilder list(call);
    if (IsOneOf(CardOfRowPort(call), {48, 49, 50, 51}))
        list.appendIds(3, 4).done();
    else
        list.appendIds(0, 4).done();
}

} // namespace

MmcEditRules RulesOf406()
{
    return {.lineTypes = {{kLineTypeStationList406, LineTypeExtra::StationNumbers}}};
}

MmcEditRules RulesOf411()
{
    return {.afterEdit = rule411, .editability = editable411, .valueList = valueList411};
}

MmcEditRules RulesOf419()
{
    return {.valueList = valueList419};
}

MmcEditRules RulesOf420()
{
    return {.afterEdit = rule420, .digitFourKeys = DigitsAnd("#*AaCc")};
}

MmcEditRules RulesOf426()
{
    // Emptying the target also clears the kind text that rule426 wrote to its left.
    return {
        .afterEdit = rule426,
        .emptied = [](MmcCellEdit& call) { call.grid.setTextMatrix(call.row, call.col - 1, QString()); },
        .lineTypes = {{kLineTypeTarget, LineTypeExtra::ExtraNumber}},
    };
}

MmcEditRules RulesOf430()
{
    return {.accepted = copyBlockOf430};
}

MmcEditRules RulesOf435()
{
    return {.valueList = valueList435};
}

} // namespace q40
