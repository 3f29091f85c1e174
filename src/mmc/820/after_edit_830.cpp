// The after-edit rules of MMC 830-837: ranges by row or column, cells that may not be emptied,
// lengths with an offer to cut, and addresses. MMC 835 and 836 reach their rule for every
// edited cell; the others through digit 6 of their AfterEdit rows.
#include "mmc/820/group_820.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include <initializer_list>

namespace q40 {

namespace {

// Both ends belong to the range, so a single row is written with its number twice, as {58, 58}.
struct Range {
    int first;
    int last;
};

// The ranges are tried in the order given and need not be sorted. With {{6, 6}, {8, 9}, {19, 50}}
// row 9 is found in the second range, while row 7 lies in a gap and gives false.
bool inRanges(int row, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges) {
        if (row >= r.first && row <= r.last)
            return true;
    }
    return false;
}

// The text is not trimmed first, so a cell holding only blanks counts as filled and passes.
void notEmpty(MmcAfterEdit& call)
{
    if (call.text.isEmpty())
        rules::RefuseSilently(call.grid, call.row, call.col);
}

void range(MmcAfterEdit& call, int min, int max)
{
    CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
}

// Exactly one branch runs for an edited row, so a row added to two branches would get only the
// upper check. Rows 23, 24, 35 and 36 match none and keep whatever they hold.
void rule835(MmcAfterEdit& call)
{
    const int row = call.row;
    if (inRanges(row, {{1, 5}, {8, 9}, {16, 17}, {19, 22}, {33, 34}, {37, 42}, {45, 46}, {53, 54}, {58, 58}, {61, 61},
                       {67, 68}}))
        notEmpty(call);
    else if (inRanges(row, {{6, 7}}))
        range(call, 0, 63);
    else if (row == 10 || row == 47)
        range(call, 0, 12);
    else if (inRanges(row, {{11, 12}, {48, 49}}))
        range(call, 10, 300);
    else if (row == 13 || row == 50)
        range(call, 500, 700);
    else if (inRanges(row, {{14, 15}, {51, 52}}))
        range(call, 0, 25);
    else if (row == 18)
        range(call, 0, 16);
    else if (inRanges(row, {{25, 27}, {56, 56}}))
        CheckMaxLengthCut(&call.sheet, row, call.col, 8, int(call.text.size()));
    else if (inRanges(row, {{28, 31}}))
        range(call, 0, 300);
    else if (row == 32 || row == 57)
        range(call, 0, 4);
    else if (row == 43 || row == 44 || row == 62)
        range(call, 18, 38);
    else if (row == 55)
        range(call, 0, 8);
    else if (row == 59)
        range(call, 0, 4095);
    else if (row == 60)
        range(call, 0, 7);
    else if (row == 63)
        range(call, 0, 2);
    else if (row == 64)
        range(call, 1, 16);
    else if (row == 65)
        range(call, 1, 10);
    else if (row == 66)
        range(call, 0, 50);
}

// Rows 1 to 50 each fall into one branch. The cut at 16 characters looks only at the length, so
// the content of rows 6, 8, 9 and 19 to 50 is not judged here.
void rule836(MmcAfterEdit& call)
{
    const int row = call.row;
    if (inRanges(row, {{1, 4}, {11, 14}, {16, 18}}))
        notEmpty(call);
    else if (row == 5 || row == 7)
        CheckIpAddress(&call.sheet, row, call.col, call.text);
    else if (inRanges(row, {{6, 6}, {8, 9}, {19, 50}}))
        CheckMaxLengthCut(&call.sheet, row, call.col, 16, int(call.text.size()));
    else if (row == 10)
        range(call, 0, 999);
    else if (row == 15)
        range(call, 0, 99);
}

// Only seven rows are checked. Row 44 starts at 30, so 0 is refused there although row 40 takes
// it.
void rule837(MmcAfterEdit& call)
{
    const int row = call.row;
    if (inRanges(row, {{7, 8}, {19, 20}, {27, 27}}))
        range(call, 1024, 65535);
    else if (row == 40)
        range(call, 0, 999999);
    else if (row == 44)
        range(call, 30, 999999);
}

} // namespace

void RegisterAfterEditRules_830()
{
    // The sheets with one checked row or column keep their test in place. The minimum differs: 830
    // and 831 accept 0, while row 15 of 834 starts at 1.
    RegisterAfterEditRuleOfMmc(830, [](MmcAfterEdit& call) {
        if (call.row == 6)
            range(call, 0, 65534);
    });
    RegisterAfterEditRuleOfMmc(831, [](MmcAfterEdit& call) {
        if (call.col == 9)
            range(call, 0, 65535);
    });
    RegisterAfterEditRuleOfMmc(834, [](MmcAfterEdit& call) {
        if (call.row == 15)
            range(call, 1, 65535);
    });
    RegisterAfterEditRuleOfMmc(835, rule835);
    RegisterAfterEditRuleOfMmc(836, rule836);
    RegisterAfterEditRuleOfMmc(837, rule837);
}

} // namespace q40
