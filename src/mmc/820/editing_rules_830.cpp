// The editing rules of MMC 830-837, each kept in its MMC's description: ranges by row or column,
// cells that may not be emptied, lengths with an offer to cut, and addresses; which rows and
// cells are typed, their lists and the keys they take. MMC 835 and 836 reach their rules for
// every cell; the others through the digits of their rule rows.
#include "rules/mmc_rules.h"
#include "core/globals.h"
#include "mmc/820/group_820.h"
#include "mmcapi/mmc_registry.h"
#include "rules/cell_rule_helpers.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/key_classes.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include <initializer_list>

namespace q40 {

using namespace rules;

namespace {

// A pair of row numbers, both included; {27, 27} stands for row 27 alone.
struct Range {
    int first;
    int last;
};

// Used by the after-edit rules and by editable830. The first range that holds the row decides, so
// overlapping ranges do no harm, and an empty list gives false.
bool inRanges(int row, std::initializer_list<Range> ranges)
{
    for (const Range& r : ranges) {
        if (row >= r.first && row <= r.last)
            return true;
    }
    return false;
}

// Only a text of length 0 is refused. Blanks pass, because nothing is trimmed.
void notEmpty(MmcAfterEdit& call)
{
    if (call.text.isEmpty())
        rules::RefuseSilently(call.grid, call.row, call.col);
}

// Takes the row, column and new text from the call, so a rule states only its smallest and largest
// allowed value.
void range(MmcAfterEdit& call, int min, int max)
{
    CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
}

// The rows that merely must not be empty all have a list in valueList835, while the typed rows
// have a range or a length of 8. Rows 23, 24, 35 and 36 match no branch; they are also the gaps in
// the editable rows of RulesOf835.
void rule835(MmcAfterEdit& call)
{
    const int row = call.row;
    if (inRanges(row, {{1, 5}, {8, 9}, {16, 17}, {19, 22}, {33, 34}, {37, 42}, {45, 46}, {53, 54}, {58, 58}, {61, 61}, {67, 68}}))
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

// Rows 5 and 7 must hold an address, and the rows checked for length may hold up to 16 characters.
// The key limits in keys836 go with these bounds, so a longer text needs a change in both places.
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

// Rows without a branch are accepted as typed. The five rows of the first branch start at 1024, so
// 80 is refused there.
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

// ---- Editability, value lists and keys

constexpr int kNetworkModuleCard = 64;   // the card that has the setting of column 10 of 831

// Rows 1 to 3 and 5 to 8 are locked while the cell at 11, 1 shows list text 11. Row 11 is among
// the rows that are open in any case, so the choice can be taken back. Row 14 is locked in any
// case, and row 0 is left as the call brought it.
void editable830(MmcEditability& call)
{
    if (inRanges(call.row, {{1, 3}, {5, 8}}))
        SetEditable(call, CellText(call, 11, 1) != ItemText(call, 11));
    else if (call.row == 14)
        SetEditable(call, false);
    else if (call.row == 4 || inRanges(call.row, {{9, 13}}) || call.row >= 15)
        SetEditable(call, true);
}

// The card network settings: column 10 only for the module card, or a place without a card.
void editable831(MmcEditability& call)
{
    // The other columns keep the answer they came with, and the card table is not opened for them.
    if (call.col != 10)
        return;
    // The sheet shows cabinet and slot counted from 1, table 806 holds them from 0: a row showing
    // 2 and 3 looks for cabinet 1, slot 2.
    const int cabinet = int(LeadingNumber(call.grid.textMatrix(call.row, 0))) - 1;
    const int slot = int(LeadingNumber(call.grid.textMatrix(call.row, 1))) - 1;
    auto cards = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 806"));
    cards->findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet)
                     && db::Criteria::eq(QStringLiteral("slot_no"), slot));
    // The missing match is tested first, so the card's kind is read only from a record that was
    // found.
    SetEditable(call, cards->noMatch() || cards->field(QStringLiteral("card_id")).toInt() == kNetworkModuleCard);
}

// A row without a branch gets no list from here. The text numbers must stay in step with the
// sheet's item texts.
void valueList835(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (row == 1) {
        list.startWith(list.t(132)).appendIds(133, 172).done();
    } else if (IsOneOf(row, {2, 3, 4, 5, 9, 16, 17, 33, 34, 37, 39, 40, 41, 42, 46, 53, 54, 61, 67})) {
        list.plainIds({10, 11}).done();
    } else if (row == 8 || row == 45) {
        list.startWith(list.t(41)).appendIds(42, 52).done();
    } else if (row == 19) {
        list.plainIds({1, 4}).done();
    } else if (row == 20 || row == 58) {
        list.startWith(list.t(30)).appendIds(31, 34).done();
    } else if (row == 21 || row == 22) {
        list.startWith(list.t(62)).appendIds(63, 69).done();
    } else if (row == 23 || row == 24) {
        list.startWith(list.t(30)).appendIds(31, 33).done();
    } else if (row == 38) {
        // Row 38 offers a selection from the texts of row 1: 132, 133, 149 to 152 and 165 to 168,
        // ten in all. From version 269 the texts 181 to 185 make it fifteen; row 1 does not offer
        // those. They are appended before the list is finished.
        list.startWith(list.t(132)).append(list.t(133)).appendIds(149, 152).appendIds(165, 168);
        if (gDbVersion >= 269)
            list.appendIds(181, 185);
        list.done();
    } else if (row == 68) {
        list.startWith(list.t(70)).appendIds(71, 73).done();
    }
}

// Only rows 1 to 4, 11 to 14, 16 and 17 have lists. Row 17 offers three texts from version 262 and
// the two texts of rows 1 and 4 before it.
void valueList836(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (row == 1 || row == 4)
        list.plainIds({0, 1}).done();
    else if (row == 2)
        list.startWith(list.t(5)).appendIds(6, 9).done();
    else if (row == 3)
        list.plainIds({10, 11}).done();
    else if (row == 11)
        list.plainIds({15, 16}).done();
    else if (row == 12)
        list.plainIds({20, 21}).done();
    else if (row == 13)
        list.plainIds({25, 26, 27}).done();
    else if (row == 14 || row == 16)
        list.plainIds({30, 31}).done();
    else if (row == 17)
        (gDbVersion >= 262 ? list.plainIds({40, 41, 42}) : list.plainIds({0, 1})).done();
}

// Each limit is one more than the longest text rule835 accepts: 2 for row 32 (0 to 4), 5 for row
// 59 (0 to 4095), 9 for the rows cut at 8 characters. Widening a range there by a digit means
// raising the limit here. Rows not listed take any key, which covers the rows with lists.
bool keys835(const MmcKey& key)
{
    using namespace keys;
    return KeyClassOfRow(key.row,
                         {{32, 32, digits(2)}, {55, 55, digits(2)}, {57, 57, digits(2)}, {60, 60, digits(2)}, {63, 63, digits(2)}, {6, 7, digits(3)}, {10, 10, digits(3)}, {14, 15, digits(3)}, {18, 18, digits(3)}, {43, 44, digits(3)}, {47, 47, digits(3)}, {51, 52, digits(3)}, {62, 62, digits(3)}, {64, 66, digits(3)}, {11, 13, digits(4)}, {28, 31, digits(4)}, {48, 50, digits(4)}, {59, 59, digits(5)}, {25, 27, bits(9)}, {56, 56, bits(9)}},
                         any)
        .takes(key.key, key.bytes);
}

// Here a row that is not listed takes the class none, the opposite of keys835, so a new typed row
// must be added to the table. The address rows allow 15, the length of 255.255.255.255.
bool keys836(const MmcKey& key)
{
    using namespace keys;
    return KeyClassOfRow(key.row,
                         {{1, 4, any}, {11, 14, any}, {16, 18, any}, {5, 5, digitsDot(15)}, {7, 7, digitsDot(15)}, {6, 6, anyUpTo(17)}, {8, 8, anyUpTo(17)}, {9, 9, digits(17)}, {10, 10, digits(4)}, {15, 15, digits(3)}, {19, 50, digitsStar(17)}},
                         none)
        .takes(key.key, key.bytes);
}

// Of the digits, cells of rule digit 4 of MMC 835 take only 0 and 1; other characters pass.
bool digitFourKeys835(int key)
{
    // The key codes are compared as characters: 1 passes and 5 is stopped, while control keys such
    // as backspace (8) lie below '2' and pass.
    return key < '2' || key > '9';
}

} // namespace

// Row 6 ends at 65534, one less than the port limit of 831 and 834.
MmcEditRules RulesOf830()
{
    return {
        .afterEdit = [](MmcAfterEdit& call) {
            if (call.row == 6)
                range(call, 0, 65534);
        },
        .editability = editable830,
    };
}

// The port in column 9 must accept 0, because the fill of 831 shows 0 for a card without a record.
// Cells of rule digit 4 take hexadecimal digits in either case.
MmcEditRules RulesOf831()
{
    return {
        .afterEdit = [](MmcAfterEdit& call) {
            if (call.col == 9)
                range(call, 0, 65535);
        },
        .editability = editable831,
        .digitFourKeys = DigitsAnd("ABCDEFabcdef"),
    };
}

// Only row 15 is checked, and unlike column 9 of 831 it refuses 0.
MmcEditRules RulesOf834()
{
    return {.afterEdit = [](MmcAfterEdit& call) {
        if (call.row == 15)
            range(call, 1, 65535);
    }};
}

// The editable rows, the lists, the keys and the after-edit checks are all keyed by the same row
// numbers, so a row that moves must be changed in all four.
MmcEditRules RulesOf835()
{
    return {
        .afterEdit = rule835,
        .editability = EditableInRows({{1, 22}, {25, 34}, {37, 68}}),
        .valueList = valueList835,
        .listWithoutDigitFrom = 0,
        .keys = keys835,
        .digitFourKeys = digitFourKeys835,
        .withoutDigit = true,
    };
}

// Row 18 is left out of the editable rows, although rule836 and keys836 both name it. Unlike 835,
// no key rule for digit 4 is set.
MmcEditRules RulesOf836()
{
    return {
        .afterEdit = rule836,
        .editability = EditableInRows({{1, 17}, {19, 50}}),
        .valueList = valueList836,
        .listWithoutDigitFrom = 0,
        .keys = keys836,
        .withoutDigit = true,
    };
}

MmcEditRules RulesOf837()
{
    // Only the check after the edit is set here; this description adds no lists, keys or locked
    // cells.
    return {.afterEdit = rule837};
}

} // namespace q40
