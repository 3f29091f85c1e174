// The editing rules of the system sheets that the rule tables cannot express.
//   860: the rules are keyed by the row key, so they would reach every cell of a row; only the
//        value column is edited (the key column must keep the row's option number).
//   863: a code of at most 8 characters that neither begins another row's code nor is begun by
//        one; it sets the code length in column 10, which takes a number from the code's length
//        to 24.
//   862: the even rows 2 to 34 are chosen from lists; the other rows take no key.
//   863: also the code length waits for the code; digit-4 cells take "*" besides the digits.
//   997: a value chosen in a row is the whole column's; a cell cannot be emptied (the rule
//        table's digit 7 refuses the empty text before this rule is asked).
#include "core/lang.h"
#include "mmc/860/group_860.h"
#include "mmcapi/mmc_registry.h"
#include "platform/grid/grid_types.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/column_validators.h"
#include "rules/edit_state.h"
#include "rules/key_classes.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"

namespace q40 {

namespace {

constexpr int kOptionValueCol = 1;
constexpr int kOptionNumberCol = 2;   // the rule rows are keyed by the option number shown here

void editability860(MmcEditability& call)
{
    if (call.col != kOptionValueCol)
        call.grid.setEditable(int(EditMode::None));
}

constexpr int kNodeCodeCol = 1;
constexpr int kCodeLengthCol = 10;
constexpr int kMaxCodeCharacters = 8;
// The message names the range "code length to 24"; a number above 24 is refused with it too, or
// the sheet would store a length its own message has just called out of range.
constexpr int kCodeLengthTop = 24;

void afterEdit863(MmcAfterEdit& call)
{
    GridModel& grid = call.grid;
    const int first = grid.fixedRows();
    const int last = grid.rows() - 1;
    if (call.col == kNodeCodeCol) {
        CheckMaxLengthCut(&call.sheet, call.row, call.col, kMaxCodeCharacters, int(call.text.size()));
        if (!gEditAccepted)
            return;
        CheckPrefixInColumn(&call.sheet, first, last, call.row, call.col);
        if (!gEditAccepted)
            return;
        if (kCodeLengthCol < grid.cols())
            grid.setTextMatrix(call.row, kCodeLengthCol,
                               QString::number(vb::Trim(grid.textMatrix(call.row, call.col)).size()));
    } else if (call.col == kCodeLengthCol) {
        const int codeLength = int(vb::Trim(grid.textMatrix(call.row, kNodeCodeCol)).size());
        const double value = vb::Val(call.text);
        if (value < codeLength || value > kCodeLengthTop) {
            const QString prompt = LoadTitleString(rules::Text::RangeFrom) + QLatin1Char(' ') + QString::number(codeLength) + QLatin1Char(' ') + LoadTitleString(rules::Text::RangeTo) + QStringLiteral(" %1").arg(kCodeLengthTop) + LoadTitleString(rules::Text::RangeEnd);
            rules::Refuse(grid, call.row, call.col, prompt, LoadTitleString(rules::Text::RangeTitle));
        }
    }
}

void afterEdit997(MmcAfterEdit& call)
{
    GridModel& grid = call.grid;
    if (call.text.isEmpty()) {
        rules::RefuseSilently(grid, call.row, call.col);
        return;
    }
    const QString text = grid.textMatrix(call.row, call.col);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setTextMatrix(row, call.col, text);
}

// MMC 862: the even rows 2 to 34 are chosen from lists (row 2 the option, the others the modes).
bool isListRow862(int row)
{
    return row >= 2 && row <= 34 && row % 2 == 0;
}

void valueList862(MmcValueList& call)
{
    ListBuilder list(call);
    if (call.row == 2)
        list.plainIds({0, 1}).done();
    else if (call.row >= 4 && isListRow862(call.row))
        list.plainIds({10, 11}).done();
}

} // namespace

MmcEditRules RulesOf860()
{
    return {.editability = editability860, .rowKeyCol = kOptionNumberCol};
}

MmcEditRules RulesOf862()
{
    return {
        .editability = [](MmcEditability& call) { SetEditable(call, isListRow862(call.row)); },
        .valueList = valueList862,
        .listWithoutDigitFrom = 0,
        .keys = [](const MmcKey& key) { return (isListRow862(key.row) ? keys::any : keys::none).takes(key.key, key.bytes); },
        .withoutDigit = true,
    };
}

MmcEditRules RulesOf863()
{
    return {
        .afterEdit = afterEdit863,
        .editability = EditableOnceKeyed({10}, 1),
        .digitFourKeys = DigitsAnd("*"),
        .pasteChecksWholeText = true,
    };
}

MmcEditRules RulesOf997()
{
    return {.afterEdit = afterEdit997};
}

} // namespace q40
