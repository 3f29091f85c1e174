// The after-edit rules of the group.
//   845 (every cell whose text changed): lengths of the texts, addresses, ranges, rows that may
//       not be emptied, and the system's channels (rows 8-13), each given once and kept in
//       increasing order with the unused rows ("0") last;
//   852: a value goes to the row of the partner code too (gCodePairs);
//   853: on the pages of types 5-7 a value goes to the other rows of its group of four.
#include "core/code_tables.h"
#include "core/globals.h"
#include "mmc/845/group_845.h"
#include "rules/column_validators.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"

namespace q40 {

namespace {

constexpr int kFirstChannelRow = 8;
constexpr int kLastChannelRow = 13;
const QString kNoChannel = QStringLiteral("0");
constexpr int kCodeCol852 = 3;

bool oneOf(int row, std::initializer_list<int> rows)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void channelRule(MmcAfterEdit& call)
{
    const int last = gCountryId == 1 ? 11 : 13;
    CheckNumberRange(&call.sheet, call.row, call.col, 0, last, call.text);
    if (!gEditAccepted)
        return;
    CheckDuplicateInRange(&call.sheet, kFirstChannelRow, kLastChannelRow, call.row, call.col, kNoChannel);
    if (!gEditAccepted)
        return;
    KeepColumnOrdered(&call.sheet, kFirstChannelRow, kLastChannelRow, call.col, kNoChannel);
}

void rule845(MmcAfterEdit& call)
{
    const int row = call.row;
    const auto range = [&call](int min, int max) {
        CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
    };
    const auto maxLength = [&call](int n) {
        CheckMaxLengthCut(&call.sheet, call.row, call.col, n, int(call.text.size()));
    };
    if (row == 1) {
        maxLength(6);
    } else if (row == 2) {
        maxLength(5);
    } else if (row == 4) {
        maxLength(13);
    } else if (row == 22) {
        maxLength(12);
    } else if (row == 62) {
        maxLength(11);
    } else if (oneOf(row, {3, 14, 15, 16, 17, 19, 20, 31, 32, 52, 53, 54, 60})) {
        if (call.text.trimmed().isEmpty())
            rules::RefuseSilently(call.grid, call.row, call.col);
    } else if (oneOf(row, {5, 6, 18, 21, 46, 47, 48, 55, 56, 57})) {
        CheckIpAddress(&call.sheet, row, call.col, call.text);
    } else if (row >= kFirstChannelRow && row <= kLastChannelRow) {
        channelRule(call);
    } else if (row >= 23 && row <= 30) {
        range(0, 65535);
    } else if (row >= 37 && row <= 45) {
        range(0, 9999);
    } else if (row == 61) {
        range(0, 99);
    }
}


// ---- MMC 852: the value of a row goes to the row of its partner code too
int rowOfCode(const GridModel& grid, const QString& code)
{
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (grid.textMatrix(row, kCodeCol852).trimmed() == code)
            return row;
    }
    return -1;
}

void rule852(MmcAfterEdit& call)
{
    if (call.text.trimmed().isEmpty()) {
        rules::RefuseSilently(call.grid, call.row, call.col);
        return;
    }
    const QString code = call.grid.textMatrix(call.row, kCodeCol852).trimmed();
    const auto copyTo = [&call](const QString& partner) {
        const int row = rowOfCode(call.grid, partner);
        if (row < 0 || row == call.row)
            return false;
        call.grid.setTextMatrix(row, call.col, call.text);
        return true;
    };
    for (int i = 0; i < gCodePairs.size(); ++i) {
        if (gCodePairs[i].first == code) {
            if (copyTo(gCodePairs[i].second))
                return;
            break;
        }
    }
    for (int i = 0; i < gCodePairs.size(); ++i) {
        if (gCodePairs[i].second == code) {
            copyTo(gCodePairs[i].first);
            return;
        }
    }
}

// ---- MMC 853: on the pages of types 5-7 the rows go in groups of four (rows 1-4, 5-8 ...)
void rule853(MmcAfterEdit& call)
{
    const int page = call.sheet.lblIndex2().caption().toInt();
    if (page < 4 || page > 6)
        return;
    const int first = call.row - (call.row - 1) % 4;
    const QString text = call.text.trimmed();
    for (int row = first; row < first + 4 && row < call.grid.rows(); ++row) {
        if (row != call.row)
            call.grid.setTextMatrix(row, call.col, text);
    }
}

} // namespace

void RegisterAfterEditRules_845()
{
    RegisterAfterEditRuleOfMmc(845, rule845);
    RegisterAfterEditRuleOfMmc(852, rule852);
    RegisterAfterEditRuleOfMmc(853, rule853);
}

} // namespace q40
