/*
 * Checks what enters the open editor of the sheet grid, key by key while typing or as a whole for
 * a paste. Both paths look up the KeyPressEdit rule of the cell, whose parameter caps the bytes
 * and whose digit picks the characters. While typing, digits 4 and 6 hand the decision to the
 * MMC's own rules. Typing reports a refusal by zeroing the key, pasting by returning false.
 */
#include "rules/key_press.h"
#include "platform/grid/edit_selection.h"
#include "platform/text/codec.h"
#include "rules/edit_state.h"
#include "rules/key_filter.h"
#include "rules/mmc_rules.h"
#include "rules/rule_lookup.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;
constexpr int kMaxEditorBytes = 255;

bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

// Moves the cursor to the first row below `row` that is shown, in the same column.
void moveToNextShownRow(GridModel& grid, int row)
{
    for (int r = row + 1; r < grid.rows(); ++r) {
        if (grid.rowShown(r)) {
            grid.setRow(r);
            return;
        }
    }
}

// The key is passed by value, so the checks of digits 4 and 6 zero a local copy; the caller clears
// the real key when this returns false.
bool passesDigitClass(int digit, int key, int mmc, SheetSurface& sheet, int row, int col)
{
    switch (digit) {
    case 1:
    case 7:
    case 8: return true;
    case 2: return isDigit(key);
    case 3: return isDigit(key) || key == '#' || key == '*';
    case 4: CheckKeyExtraChars(mmc, key); return key != 0;
    case 6: CheckKeyOfMmc(&sheet, mmc, row, col, key); return key != 0;
    case 9: return isDigit(key) || key == '.';
    default: return false;   // 5: no typing
    }
}

} // namespace

void grdForm_KeyPressEdit(SheetSurface& sheet, int row, int col, int& keyAscii)
{
    GridModel& grid = sheet.grdForm();
    try {
        const int mmc = MmcOf(sheet);
        const int rowKey = RowKeyOf(grid, mmc, row, KeyReading::Lenient);
        // The length the text will have once this key replaces the selection: a value typed
        // over its selected whole fits as well as into an empty cell.
        const int bytes = codec::ansiLength(EditTextWithoutSelection(grid));
        if (bytes > kMaxEditorBytes || grid.editable() != int(EditMode::KeyboardMouse)) {
            keyAscii = 0;
            return;
        }
        // Enter and Backspace are handled before the rule lookup, so a cell at its rule's maximum,
        // or one that takes no typing, can still be left or shortened.
        if (keyAscii == kEnter) {
            moveToNextShownRow(grid, row);
            return;
        }
        if (keyAscii == kBackspace)
            return;
        const CellRule rule = LookupCellRule(RuleTable::KeyPressEdit, mmc, rowKey, col);
        if (rule.digit > 0) {
            // With a parameter of 5, a key is still tested at 4 bytes and refused at 5.
            if (bytes >= LeadingNumber(rule.parameter) || !passesDigitClass(rule.digit, keyAscii, mmc, sheet, row, col))
                keyAscii = 0;
            return;
        }
        // A cell without a positive digit takes the key as it is, unless its MMC wants the filter
        // to run here too.
        if (EditRulesOfMmc(mmc).withoutDigit)
            CheckKeyOfMmc(&sheet, mmc, row, col, keyAscii);
    } catch (const std::exception&) {
        keyAscii = 0;
    }
}

void CheckKeyExtraChars(int mmc, int& keyAscii)
{
    const MmcKeySet takes = EditRulesOfMmc(mmc).digitFourKeys;
    if (takes && !takes(keyAscii))
        keyAscii = 0;
}

bool CheckTextByKeyPressEdit(int mmc, int row, int col, const QString& text)
{
    if (text == gOldCellText)
        return true;
    try {
        const CellRule rule = LookupCellRule(RuleTable::KeyPressEdit, mmc, row, col);
        if (rule.digit == 0)
            return false;
        const QByteArray bytes = codec::toAnsi(text);
        // The whole pasted text is measured, so with a parameter of 5 the longest text that fits
        // has 4 bytes.
        if (bytes.size() >= LeadingNumber(rule.parameter))
            return false;
        const auto all = [&](auto passes) {
            for (const char b : bytes)
                if (!passes(b))
                    return false;
            return true;
        };
        switch (rule.digit) {
        case 1:
        // Digit 5 refuses typed keys, yet a pasted text within the length passes.
        case 5:
        case 6: return true;
        case 2: return all([](char b) { return isDigit(b); });
        case 3: return all([](char b) { return isDigit(b) || b == '#' || b == '*'; });
        case 4: {
            const MmcEditRules& rules = EditRulesOfMmc(mmc);
            const bool extra = rules.pasteTakesDigitFourKeys && rules.digitFourKeys;
            // The cast keeps bytes above 127 positive where char is signed, so the key set sees
            // them as character codes.
            return all([&](char b) { return isDigit(b) || (extra && rules.digitFourKeys(static_cast<unsigned char>(b))); });
        }
        case 9: return all([](char b) { return isDigit(b) || b == '.'; });
        default: return false;
        }
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace q40
