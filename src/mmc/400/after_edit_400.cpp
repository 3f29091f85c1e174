#include "mmc/400/after_edit_400.h"
#include "mmc/300/group_300.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/vb/runtime.h"
#include "rules/column_validators.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/validators.h"
#include "sheet/sheet_window.h"
#include <vector>

namespace q40 {

namespace {

constexpr int kLineTypeExchange = 315;
constexpr int kLineTypeTarget = 4260;

QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

QString listText(MmcAfterEdit& call, int textId)
{
    return vb::Trim(GetItemText(call.valueList, textId));
}

// ---- MMC 315: two stations, in column 1 of rows 0 and 1, of one device kind and not the same.

void rule315(MmcAfterEdit& call)
{
    CheckNumberByLineType(&call.sheet, kLineTypeExchange, call.tenant, call.text);
    if (gEditAccepted)
        CheckDuplicateInColumn(&call.sheet, 0, 1, call.row, call.col);
    if (gEditAccepted)
        CheckDeviceKindInColumn(&call.sheet, 0, 1, call.row, call.col);
    call.sheet.tbrChild().setButtonEnabled(SheetButton::Save, StationPairOf315Given(call.grid));
}

// ---- MMC 411: a new line kind (column 2) sets the sub-kind (column 3) to the first text of
// the list the kind takes; a trunk without a digital line keeps it.

constexpr int kNoLine = 4;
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
        if (cellAt(grid, call.row, 1) != gOldCellText && call.row + 1 < grid.rows())
            grid.setTextMatrix(call.row + 1, 1, QString());
        break;
    case 4:
    case 7: {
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
    if (gEditAccepted)
        SetNumberKindText(&call.sheet, call.mmc, call.text, call.row, call.col);
}

// ---- MMC 500: the number in column 0 selects the row's range.

void rule500(MmcAfterEdit& call)
{
    const double v = vb::Val(call.grid.textMatrix(call.row, 0));
    int min = 0;
    int max = 0;
    if (v >= 0 && v <= 4) {
        min = 1;
        max = 99;
    } else if (v >= 5 && v <= 8) {
        max = 25;
    }
    CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
}

// ---- MMC 501: each timer (column 0) has its range; a timer not listed takes 0 to 250.

struct TimerRange {
    int min;
    int max;
    std::vector<int> timers;
};
const std::vector<TimerRange> kTimerRanges{
    {0, 9, {77}},
    {0, 10, {45, 75}},
    {0, 25, {2, 22}},
    {0, 99, {65, 66}},
    {0, 250, {3, 7, 11, 13, 16, 17, 18, 21, 24, 26, 32, 50, 60, 63, 64, 68, 73, 74}},
    {1, 8, {44}},
    {1, 15, {40}},
    {1, 25, {0, 1, 4, 6, 14, 15, 20, 29, 30, 49, 71, 79}},
    {1, 30, {55}},
    {1, 60, {39, 51, 54}},
    {1, 99, {10, 19, 67}},
    {1, 250, {5, 8, 9, 12, 23, 25, 27, 28, 31, 33, 38, 42, 43, 46, 47, 48, 59, 61, 62, 78}},
    {1, 255, {69}},
    {2, 25, {76}},
    {2, 99, {72}},
    {2, 250, {34, 35, 36, 37}},
    {2, 255, {70}},
    {3, 99, {52}},
    {5, 99, {53}},
    {10, 30, {56, 58}},
    {10, 250, {41}},
    {20, 70, {57}},
};

// The range of a timer; a text that is no whole number, or a timer not listed, takes 0 to 250.
std::pair<int, int> rangeOfTimer(const QString& timer)
{
    bool whole = !timer.isEmpty();
    for (const QChar c : timer)
        whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (whole && timer.size() <= 9) {
        const int v = timer.toInt();
        for (const TimerRange& range : kTimerRanges)
            for (const int listed : range.timers)
                if (listed == v)
                    return {range.min, range.max};
    }
    return {0, 250};
}

void rule501(MmcAfterEdit& call)
{
    const auto [min, max] = rangeOfTimer(cellAt(call.grid, call.row, 0));
    CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
}

} // namespace

void RegisterAfterEditRules_400()
{
    RegisterAfterEditRuleOfMmc(315, rule315);
    RegisterAfterEditRuleOfMmc(411, rule411);
    RegisterAfterEditRuleOfMmc(420, rule420);
    RegisterAfterEditRuleOfMmc(426, rule426);
    RegisterAfterEditRuleOfMmc(500, rule500);
    RegisterAfterEditRuleOfMmc(501, rule501);
}

} // namespace q40
