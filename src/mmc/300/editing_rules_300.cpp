// The editing rules of the station sheets that the rule tables cannot express, each kept in its
// MMC's description: the copy of an edit to the paired station's row (MMC 301 and 310), the
// members of a port group (303), the station list of 306, the station choice of 308 and the two
// stations of 315. MMC 324
// keeps its rules beside its sheet (card_gains_324.cpp).
#include "rules/mmc_rules.h"
#include "core/globals.h"
#include "mmc/100/editing_rules_100.h"
#include "mmc/300/group_300.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/column_validators.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_window.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kLineTypeStationList306 = 3061;
constexpr int kLineTypeExchange = 315;
constexpr const char* kDialKeys = "#*PFCpfc[]";   // besides the digits, in dial strings

// An accepted edit of a station's row is copied to the row of its paired station.
void copyRowToPairedStation(MmcCellEdit& call)
{
    CopyToPairedStationRows(call.sheet, call.row, call.grid.fixedCols(), call.grid.cols() - 1);
}

// MMC 303: a member number may stand once in its own row, not as another row's leader, and in
// at most three member cells of other rows.
void checkMembersOf303(MmcCellEdit& call)
{
    GridModel& grid = call.grid;
    const int row = call.row;
    const int col = call.col;
    const QString& text = call.text;
    const int cols = grid.cols();
    const auto cellAt = [&](int r, int c) { return vb::Trim(grid.textMatrix(r, c)); };
    bool conflict = false;
    const auto otherRows = [&](auto visit) {
        for (int r = grid.fixedRows(); r < grid.rows() && !conflict; ++r)
            if (r != row)
                visit(r);
    };
    if (col == 2) {
        otherRows([&](int r) {
            for (int c = 3; c < cols && !conflict; ++c)
                conflict = cellAt(r, c) == text;
        });
    }
    for (int c = grid.fixedCols(); c < cols && !conflict; ++c)
        conflict = c != col && cellAt(row, c) == text;
    if (!conflict)
        otherRows([&](int r) { conflict = cellAt(r, 2) == text; });
    if (col > 2 && !conflict) {
        int occurrences = 0;
        for (int c = grid.fixedCols() + 1; c < cols && !conflict; ++c) {
            otherRows([&](int r) {
                if (cellAt(r, c) == text)
                    conflict = ++occurrences >= 4;
            });
        }
    }
    if (conflict)
        Refuse(grid, row, col, RuleText(Text::AlreadyInUse), RuleText(Text::InputError));
}

// MMC 315: two stations, in column 1 of rows 0 and 1, of one device kind and not the same.
void rule315(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, kLineTypeExchange, call.tenant, call.text);
    if (gEditAccepted)
        CheckDuplicateInColumn(&call.sheet, 0, 1, call.row, call.col);
    if (gEditAccepted)
        CheckDeviceKindInColumn(&call.sheet, 0, 1, call.row, call.col);
    call.sheet.tbrChild().setButtonEnabled(SheetButton::Save, StationPairOf315Given(call.grid));
}

} // namespace

MmcEditRules RulesOf301()
{
    return {.accepted = copyRowToPairedStation};
}

MmcEditRules RulesOf303()
{
    return {.numberAccepted = checkMembersOf303};
}

MmcEditRules RulesOf306()
{
    return {
        .afterEdit = [](MmcAfterEdit& call) { CheckStationAndDialText(call, kLineTypeStationList306); },
        .editability = EditableUnlessStationInColumnBefore,
        .digitFourKeys = DigitsAnd(kDialKeys),
        .lineTypes = {{kLineTypeStationList306, LineTypeExtra::ExtraNumber}},
    };
}

// Its list of stations offers "none" but not "all".
MmcEditRules RulesOf308()
{
    return {.leftOutOfListHeads = {Text::AllStations}};
}

MmcEditRules RulesOf310()
{
    return {.accepted = copyRowToPairedStation};
}

MmcEditRules RulesOf315()
{
    return {.afterEdit = rule315};
}

} // namespace q40
