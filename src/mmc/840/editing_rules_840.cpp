// The editing rules of the IP station sheets that the rule tables cannot express, each kept in
// its MMC's description: the after-edit checks below, the rows of 841 that are typed, their
// lists and keys, and the options of 844.
//   840: the flags column takes up to eight "0"/"1", the two port columns 0 to 65535;
//   841 (every cell whose text changed): versions typed as digits and shown "V4.11", bounded
//   numbers, and a budget shared by rows 134-141.
#include "rules/mmc_rules.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmc/840/group_840.h"
#include "mmc/840/ip_texts.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/key_classes.h"
#include "rules/validator_protocol.h"
#include "rules/edit_state.h"
#include "rules/validators.h"
#include <algorithm>

namespace q40 {

namespace {

namespace Text {
constexpr int NotMultipleOfTen = 2039;
constexpr int InputError = 2024;
constexpr int NotFlags = 31300;   // "%1" is not up to eight flags 0 or 1.
} // namespace Text

// The two port columns are reckoned from this one, so they are columns 12 and 13 and move along
// with it.
constexpr int kFlagsCol840 = 11;

// Empty text passes the flags check, since it is short enough and all_of holds for no characters.
// "01011" passes; "012" and anything of nine characters are refused. Columns other than 11 to 13
// are not checked here.
void rule840(MmcAfterEdit& call)
{
    if (call.col == kFlagsCol840) {
        const bool flags = call.text.size() <= 8 && std::all_of(call.text.begin(), call.text.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('1'); });
        if (!flags)
            rules::Refuse(call.grid, call.row, call.col, LoadTitleString(Text::NotFlags).arg(call.text),
                          LoadTitleString(Text::InputError));
    } else if (call.col == kFlagsCol840 + 1 || call.col == kFlagsCol840 + 2) {
        CheckNumberRange(&call.sheet, call.row, call.col, 0, 65535, call.text);
    }
}

// Row 132 holds the limit and is itself no part of the sum.
constexpr int kBudgetTotalRow = 132;
constexpr int kBudgetFirstRow = 134;
constexpr int kBudgetLastRow = 141;
constexpr int kBudgetEndRow = 142;   // counted in the budget, not limited by it

// The number moves with the database version, and settingCells() in ip_item_sheets.cpp declares it
// the same way: row 10 up to 246, row 20 from 247. Both places must change together.
int numberRow() { return gDbVersion < 247 ? 10 : 20; }

// With version 246 row 20 counts as a version row and row 10 does not; from 247 it is the other
// way round. The last test keeps the number row from being formatted as a version.
bool isVersionRow(int row)
{
    return ((row >= 1 && row <= 16) || row == 20) && row != numberRow();
}

// "205" becomes "V2.05", "4567" "V45.67"; "V" and "." typed along are dropped first.
void versionRule(MmcAfterEdit& call)
{
    // A version may be cleared: empty text is accepted before the length check could refuse it.
    if (call.text.isEmpty())
        return;
    // Dropping the signs makes the rule repeatable: a cell already showing "V4.11" is reduced to
    // "411" and comes out as "V4.11" again.
    QString digits = call.text;
    digits.remove(QLatin1Char('V')).remove(QLatin1Char('.'));
    // The length counts digits without "V" and ".", so "V4.1" has two and falls short of three.
    // The outcome comes back in gEditAccepted, which must be read before the cell is written, or a
    // refused text would be reformatted.
    CheckMinLength(&call.sheet, call.row, call.col, 3, int(digits.size()));
    if (!gEditAccepted)
        return;
    const QString shown = digits.size() == 3
                              ? QStringLiteral("V%1.%2").arg(digits.left(1), digits.mid(1, 2))
                              : QStringLiteral("V%1.%2").arg(digits.left(2), digits.mid(2, 2));
    call.grid.setTextMatrix(call.row, call.col, shown);
}

// For cells filled from a list or with a word, where clearing the cell is not a valid choice.
void notEmpty(MmcAfterEdit& call)
{
    if (call.text.isEmpty())
        rules::RefuseSilently(call.grid, call.row, call.col);
}

// A row the grid does not have counts as 0, as does a blank cell, so the budget can be summed over
// a shorter sheet.
int valueAt(const GridModel& grid, int row, int col)
{
    return row < grid.rows() ? int(vb::Val(vb::Trim(grid.textMatrix(row, col)))) : 0;
}

// Rows 134-141 share with row 142 what row 132 allows.
void budgetRule(MmcAfterEdit& call)
{
    // The edited row is left out of the sum because its new text replaces the old share. With 100
    // in row 132 and 70 in the other rows, row 142 included, this row may take 0 to 30.
    int others = 0;
    for (int row = kBudgetFirstRow; row <= kBudgetEndRow; ++row) {
        if (row != call.row)
            others += valueAt(call.grid, row, call.col);
    }
    CheckNumberRange(&call.sheet, call.row, call.col, 0, valueAt(call.grid, kBudgetTotalRow, call.col) - others,
                     call.text);
}

// Row 43: 0, or 30 to 1800 in tens.
void tensRule(MmcAfterEdit& call)
{
    // Zero is let through ahead of the range, which starts at 30. Empty text has the value 0 and
    // passes as well.
    if (vb::Val(call.text) == 0)
        return;
    // The tens test runs just when the range was accepted, so one edit is not refused twice. 45
    // lies in the range but leaves 5 and is refused; 50 passes. The cell is declared with scale
    // 10, which is why tens are asked for.
    CheckNumberRange(&call.sheet, call.row, call.col, 30, 1800, call.text);
    if (gEditAccepted && int(vb::Val(call.text)) % 10 != 0)
        rules::Refuse(call.grid, call.row, call.col, LoadTitleString(Text::NotMultipleOfTen),
                      LoadTitleString(Text::InputError));
}

// Keeps 0 usable beside a range that starts higher: for row 87 the values 0 and 5 pass, while 3 is
// out of range.
void zeroOrRange(MmcAfterEdit& call, int min, int max)
{
    if (vb::Val(call.text) != 0)
        CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
}

// Picks the check by row number; the first branch that fits is the one applied, and a row that
// fits none is accepted as typed. A new editable row needs its branch here as well as its entry in
// RulesOf841.
void rule841(MmcAfterEdit& call)
{
    const int row = call.row;
    const auto range = [&call](int min, int max) {
        CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
    };
    if (isVersionRow(row)) {
        versionRule(call);
    } else if (row == numberRow()) {
        range(0, 254);
    } else if (row == 21) {
        CheckIpAddress(&call.sheet, row, call.col, call.text);
    } else if (row == 27 || row == 41 || row == 42 || row == 49 || row == 50 || row == 52 || row == 84 || row == 118 || row == 119) {
        notEmpty(call);
    } else if (row == kPasscodeRows[0] || row == kPasscodeRows[1] || row == 51) {
        // The limit of 8 matches the eight flags that row 51 shows when not set.
        CheckMaxLengthCut(&call.sheet, row, call.col, 8, int(call.text.size()));
    } else if (row == 35) {
        range(0, 250);
    } else if (row == 43) {
        tensRule(call);
    } else if ((row >= 58 && row <= 78) || (row >= 90 && row <= 113)) {
        range(0, 63);
    } else if (row == 85) {
        range(0, 23);
    } else if (row == 86) {
        range(0, 59);
    } else if (row == 87) {
        zeroOrRange(call, 5, 99);
    } else if (row == 88) {
        zeroOrRange(call, 0, 99);
    } else if (row == 114) {
        CheckMaxLengthCut(&call.sheet, row, call.col, 64, int(call.text.size()));
    } else if (row >= 123 && row <= 130) {
        range(0, 11);
    } else if (row >= kBudgetFirstRow && row <= kBudgetLastRow) {
        budgetRule(call);
    }
}

// ---- Lists and keys

void valueList841(MmcValueList& call)
{
    // The ids are those the Option cells of settingCells() count from: row 27 has base 10 and
    // offers 10 to 12, row 52 has base 40 and offers 40 and 41. A changed base has to be changed
    // here too, or the chosen text no longer matches its code.
    ListBuilder list(call);
    const int row = call.row;
    if (row == 27)
        list.plainIds({10, 11, 12}).done();
    else if (IsOneOf(row, {41, 42, 119, 143}))
        list.plainIds({50, 51}).done();
    else if (row == 49)
        list.startWith(list.t(22)).appendIds(23, 24).done();
    else if (row == 50)
        list.startWith(list.t(21)).appendIds(22, 29).done();
    else if (row == 52)
        list.plainIds({40, 41}).done();
    else if (row == 53)
        list.plainIds({70, 71}).done();
    else if (row == 84)
        list.plainIds({60, 61, 62}).done();
}

bool keys841(const MmcKey& key)
{
    using namespace keys;
    // Each entry gives first row, last row (included) and key class; a row outside them all gets
    // "none". This filters single keys, while rule841 judges the finished text.
    return KeyClassOfRow(key.row,
                         {{1, 16, digits(5)}, {20, 20, digits(5)}, {43, 43, digits(5)}, {21, 21, digitsDot(15)}, {27, 27, any}, {41, 42, any}, {49, 50, any}, {52, 52, any}, {84, 84, any}, {119, 119, any}, {28, 28, anyUpTo(9)}, {34, 34, anyUpTo(9)}, {35, 35, digits(4)}, {51, 51, bits(9)}, {58, 78, digits(3)}, {85, 88, digits(3)}, {90, 113, digits(3)}, {123, 130, digits(3)}, {134, 141, digits(3)}, {114, 114, {Keys::CodeText, 66}}},
                         none)
        .takes(key.key, key.bytes);
}

// The ports of the second part take a third option.
void valueList844(MmcValueList& call)
{
    // Other columns get no list from this rule.
    if (call.col != 2)
        return;
    ListBuilder list(call);
    // Goes by the port in column 0, not by the row: base + 59 still gets two options, base + 60 is
    // the first with three.
    if (vb::CInt(call.grid.textMatrix(call.row, 0)) < gMmc844PortBase + 60)
        list.plainIds({0, 1}).done();
    else
        list.plainIds({0, 1, 2}).done();
}

} // namespace

// The key filter ignores the row and column, so one class of keys serves the whole sheet.
MmcEditRules RulesOf840()
{
    return {
        .afterEdit = rule840,
        .keys = [](const MmcKey& key) { return keys::bits(9).takes(key.key, key.bytes); },
        .digitFourKeys = DigitsAnd("ABCDEFabcdef"),
    };
}

// Rows 132 and 142 are missing from the editable rows although budgetRule reads them: they shape
// the limit but are not typed here.
MmcEditRules RulesOf841()
{
    return {
        .afterEdit = rule841,
        .editability = EditableInRows({{1, 16}, {20, 21}, {27, 28}, {34, 35}, {41, 43}, {49, 53}, {58, 78}, {84, 88}, {90, 114}, {119, 119}, {123, 130}, {134, 141}, {143, 143}}),
        .valueList = valueList841,
        .listWithoutDigitFrom = 0,
        .keys = keys841,
        .withoutDigit = true,
    };
}

MmcEditRules RulesOf844()
{
    return {.valueList = valueList844};
}

} // namespace q40
