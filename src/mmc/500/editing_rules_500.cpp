// The editing rules of the timer, tone and calendar sheets that the rule tables cannot express,
// each kept in its MMC's description: the ranges of the tenant items and timers (MMC 500 and
// 501), the years of 505, and the cells that wait for the key of their row (506, 507, 511-513).
#include "mmc/500/group_500.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/rule_text.h"
#include "rules/validators.h"
#include <vector>

namespace q40 {

namespace {

QString cellAt(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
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

MmcEditRules RulesOf500()
{
    return {.afterEdit = rule500};
}

MmcEditRules RulesOf501()
{
    return {.afterEdit = rule501};
}

MmcEditRules RulesOf505()
{
    return {.valueList = [](MmcValueList& call) { ListBuilder(call).appendNumbers(2000, 2099).done(); }};
}

MmcEditRules RulesOf506()
{
    return {.editability = [](MmcEditability& call) {
        if (call.col >= 4)
            SetEditable(call, CellText(call, call.row, 3) != ItemText(call, 1));
    }};
}

MmcEditRules RulesOf507()
{
    return {.editability = EditableOnceKeyed({2, 4}, -1)};
}

MmcEditRules RulesOf511()
{
    return {.editability = [](MmcEditability& call) {
        if (call.row >= 2)
            SetEditable(call, CellText(call, 1, 1) != ItemText(call, 1));
    }};
}

// Its line type's list starts with "all".
MmcEditRules RulesOf514()
{
    return {.lineTypes = {{.lineType = 514, .listHead = {rules::Text::AllStations}}}};
}

MmcEditRules RulesOf512And513()
{
    return {.editability = EditableOnceKeyed({2}, 1)};
}

} // namespace q40
