/*
 * Decides for individual MMCs whether the entered cell can be edited. RegisterEditabilityRules
 * ties MMC numbers to functions or closures; each receives the sheet, grid, value list, row and
 * column in one call object and writes the grid's edit mode through set(). A rule that returns
 * without set() leaves the mode it found, and where set() runs twice the last call wins. The
 * conditions come from other cells, value-list texts, the database version, the country or the
 * configuration.
 */
#include "rules/editability_rules.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "platform/grid/grid_types.h"
#include "platform/vb/runtime.h"
#include "rules/card_sheet_rules.h"
#include "rules/config_access.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include <initializer_list>

namespace q40 {

using namespace rules;

namespace {

constexpr int kNetworkModuleCard = 64;   // the card of MMC 831 that has the setting of column 10

bool in(int value, std::initializer_list<int> set)
{
    for (const int v : set) {
        if (v == value)
            return true;
    }
    return false;
}

bool inRanges(int value, std::initializer_list<std::pair<int, int>> ranges)
{
    for (const auto& [from, to] : ranges) {
        if (value >= from && value <= to)
            return true;
    }
    return false;
}

QString cell(const MmcEditability& call, int row, int col)
{
    return vb::Trim(call.grid.textMatrix(row, col));
}

QString itemText(MmcEditability& call, int id)
{
    return vb::Trim(GetItemText(call.valueList, id));
}

void set(MmcEditability& call, bool editable)
{
    call.grid.setEditable(int(editable ? EditMode::KeyboardMouse : EditMode::None));
}

// Read-only until the key cell (the cell to the left, or column 1) holds something.
MmcEditabilityRule keyedBy(std::initializer_list<int> cols, int keyCol)
{
    // Copied because the closure is kept in the rule registry, while the array behind the
    // initializer_list ends with the registering call.
    const std::vector<int> taken(cols);
    return [taken, keyCol](MmcEditability& call) {
        if (std::find(taken.begin(), taken.end(), call.col) == taken.end())
            return;
        const int key = keyCol < 0 ? call.col - 1 : keyCol;
        set(call, !cell(call, call.row, key).isEmpty());
    };
}

// Editable in the given rows only, whatever the digit said.
MmcEditabilityRule rowsOnly(std::initializer_list<std::pair<int, int>> rows)
{
    const std::vector<std::pair<int, int>> taken(rows);
    return [taken](MmcEditability& call) {
        bool editable = false;
        for (const auto& [from, to] : taken)
            editable = editable || (call.row >= from && call.row <= to);
        set(call, editable);
    };
}

// A destination column is read-only when the number to its left is a station of the line
// types of row 1021 (such a station takes no text of its own).
// The text beside a station cell is the station's own only when the cell holds a station
// number; an empty cell is no station (ports without a number would otherwise match it).
void stationText(MmcEditability& call)
{
    const QString number = call.grid.textMatrix(call.row, call.col - 1);
    set(call, vb::Trim(number).isEmpty() || !CheckNumberOfLineType(TenantIndexOf(call.sheet), number));
}

void mmc102(MmcEditability& call)
{
    // Numbers and texts alternate: columns 3 to 11 with odd numbers are open, and each even column
    // depends on the number to its left, column 4 on column 3.
    if (in(call.col, {3, 5, 7, 9, 11}))
        set(call, true);
    else if (in(call.col, {4, 6, 8, 10, 12}))
        stationText(call);
}

void mmc115(MmcEditability& call)
{
    if (call.col == 2)
        set(call, true);
    else if (call.col >= 3 && call.col <= 18 && LeadingNumber(call.grid.textMatrix(call.row, 2)) < 16)
        set(call, false);
}

// The number plan: only the station number of the column's tenant, and never for a port of
// line type 31.
void mmc724(MmcEditability& call)
{
    if (call.col != 5 && call.col != 6) {
        set(call, false);
        return;
    }
    if (LeadingNumber(call.grid.textMatrix(call.row, 1)) == 31) {
        set(call, false);
        return;
    }
    set(call, false);   // a port that cannot be read stays read-only
    // Column 5 belongs to tenant 0 and column 6 to tenant 1; a port of the other tenant leaves the
    // cell read-only.
    const int port = vb::CInt(call.grid.textMatrix(call.row, 0));
    set(call, IsPortOfTenant(port, call.col == 5 ? 0 : 1));
}

void mmc219(MmcEditability& call)
{
    if (call.col == 0) {
        set(call, true);
        return;
    }
    // The text of column 0 is turned back into its value-list code, which picks the open columns:
    // code 1 opens 1 and 2, code 2 opens 3, code 3 opens 4 and beyond, any other code none.
    const int code = GetItemValue(call.valueList, cell(call, call.row, 0), false);
    switch (code) {
    case 1: set(call, call.col == 1 || call.col == 2); break;
    case 2: set(call, call.col == 3); break;
    case 3: set(call, call.col >= 4); break;
    default: set(call, false); break;
    }
}

void mmc411(MmcEditability& call)
{
    if (call.col != 3)
        return;
    const QString option = cell(call, call.row, 2);
    // For country 1 only the options of items 2 and 3 open column 3; elsewhere every option but
    // that of item 4 does, an empty one included unless item 4 is empty too.
    if (gCountryId == 1)
        set(call, option == itemText(call, 2) || option == itemText(call, 3));
    else
        set(call, option != itemText(call, 4));
}

void mmc601(MmcEditability& call)
{
    // Row 3 of the same column governs rows 78 and 79, so each column is judged on its own.
    const QString kind = cell(call, 3, call.col);
    // Row 79 is restricted only from version 264 and row 78 from 260: at version 262, row 79 is
    // editable whatever row 3 shows.
    if (gDbVersion >= 264) {
        if (call.row == 78)
            set(call, kind != itemText(call, 2));
        else if (call.row == 79)
            set(call, kind == itemText(call, 0) || kind == itemText(call, 5));
        else
            set(call, true);
    } else if (gDbVersion >= 260) {
        set(call, call.row != 78 || kind != itemText(call, 2));
    } else {
        set(call, true);
    }
}

// The key functions whose keys take an extension (column 2) in the key sheets.
bool takesKeyExtension(int code)
{
    // A code not listed here leaves column 2 read-only, so a key function that takes an extension
    // must be in this set.
    return in(code, {0, 8, 10, 11, 16, 17, 22, 23, 27, 36, 39, 43, 52, 55, 73, 74, 85, 86, 87, 92, 94, 97, 99,
                     121, 128, 140, 141, 142, 158, 200, 201, 202, 203});
}

void keySheet(MmcEditability& call)
{
    if (call.col != 2)
        return;
    // The text of column 1 is looked up among the functions of MMC 7223 with ids below 320, not in
    // the sheet's own value list.
    auto functions = ReferenceDb().openRecordset(
        QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 7223 and id < 320)"));
    const int code = GetItemValue(*functions, cell(call, call.row, 1), false);
    set(call, takesKeyExtension(code));
}

// Every column but 1 waits for column 1.
void keyColumnOne(MmcEditability& call)
{
    if (call.col != 1)
        set(call, !cell(call, call.row, 1).isEmpty());
}

// The last rows of MMC 763 take column 4 alone.
void mmc763(MmcEditability& call)
{
    // Must run first: the special rows then overrule it, so their column 4 is open even when
    // column 1 is empty, and their column 1 is read-only.
    keyColumnOne(call);
    if (call.row == 200 || (call.row == 199 && gDbVersion >= 260))
        set(call, call.col == 4);
}

void mmc830(MmcEditability& call)
{
    // Cell (11, 1) locks these rows while it shows item 11. Row 11 itself is among the rows that
    // stay open, so the lock can be lifted again.
    if (inRanges(call.row, {{1, 3}, {5, 8}}))
        set(call, cell(call, 11, 1) != itemText(call, 11));
    else if (call.row == 14)
        set(call, false);
    else if (call.row == 4 || inRanges(call.row, {{9, 13}}) || call.row >= 15)
        set(call, true);
}

// The card network settings: column 10 only for the module card, or a place without a card.
void mmc831(MmcEditability& call)
{
    if (call.col != 10)
        return;
    // The sheet shows cabinets and slots from 1 while table 806 is searched from 0: cabinet 1,
    // slot 3 is looked up as 0 and 2.
    const int cabinet = int(LeadingNumber(call.grid.textMatrix(call.row, 0))) - 1;
    const int slot = int(LeadingNumber(call.grid.textMatrix(call.row, 1))) - 1;
    auto cards = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 806"));
    // noMatch is asked before card_id is read, since without a match there is no record to read it
    // from.
    cards->findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet)
                     && db::Criteria::eq(QStringLiteral("slot_no"), slot));
    set(call, cards->noMatch() || cards->field(QStringLiteral("card_id")).toInt() == kNetworkModuleCard);
}

void mmc848(MmcEditability& call)
{
    // An entry without a port shows code 0 of the MMC's value list, as its fill and save do.
    const QString cardStatus = vb::Trim(GetItemText(call.valueList, 0));
    // Columns 1 and 2 exclude each other: column 2 opens only while column 1 shows the text of
    // code 0, and column 1 only while it does not and the program is off line.
    if (call.col == 1)
        set(call, !gOnLine && cell(call, call.row, 1) != cardStatus);
    else if (call.col == 2)
        set(call, cell(call, call.row, 1) == cardStatus);
}

void mmc849(MmcEditability& call)
{
    // The number in column 0 chooses the single open column of the two: 0 opens column 2, any
    // other number column 3.
    const bool first = LeadingNumber(call.grid.textMatrix(call.row, 0)) == 0;
    if (call.col == 2)
        set(call, first);
    else if (call.col == 3)
        set(call, !first);
}

} // namespace

void RegisterEditabilityRules()
{
    // With -1 each column waits for its left neighbour: column 2 for 1, column 4 for 3.
    RegisterEditabilityRuleOfMmc(507, keyedBy({2, 4}, -1));
    RegisterEditabilityRuleOfMmc(711, keyedBy({2, 5, 8}, -1));
    for (const int mmc : {512, 513, 854})
        RegisterEditabilityRuleOfMmc(mmc, keyedBy({2}, 1));
    RegisterEditabilityRuleOfMmc(863, keyedBy({10}, 1));
    for (const int mmc : {707, 710, 714, 728, 730, 759, 764})
        RegisterEditabilityRuleOfMmc(mmc, keyColumnOne);
    RegisterEditabilityRuleOfMmc(763, mmc763);

    RegisterEditabilityRuleOfMmc(102, mmc102);
    for (const int mmc : {118, 306}) {
        // The text columns are the odd ones here, so column 3 is judged by the number in column 2.
        RegisterEditabilityRuleOfMmc(mmc, [](MmcEditability& call) {
            if (in(call.col, {3, 5, 7, 9}))
                stationText(call);
        });
    }
    RegisterEditabilityRuleOfMmc(115, mmc115);
    RegisterEditabilityRuleOfMmc(724, mmc724);

    // Column 2 is locked only when column 3 holds exactly "v"; the text is compared untrimmed.
    RegisterEditabilityRuleOfMmc(217, [](MmcEditability& call) {
        if (call.col == 2)
            set(call, call.grid.textMatrix(call.row, 3) != QLatin1String("v"));
    });
    RegisterEditabilityRuleOfMmc(219, mmc219);
    RegisterEditabilityRuleOfMmc(411, mmc411);
    RegisterEditabilityRuleOfMmc(506, [](MmcEditability& call) {
        if (call.col >= 4)
            set(call, cell(call, call.row, 3) != itemText(call, 1));
    });
    // Cell (1, 1) governs every row from 2 down; row 1 keeps its mode, so this rule never locks
    // the governing cell.
    RegisterEditabilityRuleOfMmc(511, [](MmcEditability& call) {
        if (call.row >= 2)
            set(call, cell(call, 1, 1) != itemText(call, 1));
    });
    RegisterEditabilityRuleOfMmc(601, mmc601);
    RegisterEditabilityRuleOfMmc(722, keySheet);
    RegisterEditabilityRuleOfMmc(723, keySheet);
    // Row 11 is open only under a heading in row 0 of 10 or more; other rows keep their mode.
    RegisterEditabilityRuleOfMmc(807, [](MmcEditability& call) {
        if (call.row == 11)
            set(call, LeadingNumber(call.grid.textMatrix(0, call.col)) >= 10);
    });
    // The whole sheet is editable only while the first entry of the group box is selected.
    RegisterEditabilityRuleOfMmc(816, [](MmcEditability& call) { set(call, call.sheet.cboGroup().listIndex() == 0); });
    RegisterEditabilityRuleOfMmc(830, mmc830);
    RegisterEditabilityRuleOfMmc(831, mmc831);
    RegisterEditabilityRuleOfMmc(848, mmc848);
    RegisterEditabilityRuleOfMmc(849, mmc849);
    RegisterEditabilityRuleOfMmc(806, SetEditableOfCardSheet);

    // Only even rows from 2 to 34 are open: row 4 is, rows 5 and 36 are not.
    RegisterEditabilityRuleOfMmc(324, [](MmcEditability& call) { set(call, call.row >= 2 && call.row <= 34 && call.row % 2 == 0); });
    RegisterEditabilityRuleOfMmc(862, [](MmcEditability& call) { set(call, call.row >= 2 && call.row <= 34 && call.row % 2 == 0); });
    RegisterEditabilityRuleOfMmc(835, rowsOnly({{1, 22}, {25, 34}, {37, 68}}));
    RegisterEditabilityRuleOfMmc(836, rowsOnly({{1, 17}, {19, 50}}));
    // Rows between the ranges, such as 17 to 19, are read-only; a change in the sheet's row layout
    // must be followed here.
    RegisterEditabilityRuleOfMmc(841, rowsOnly({{1, 16}, {20, 21}, {27, 28}, {34, 35}, {41, 43}, {49, 53}, {58, 78},
                                               {84, 88}, {90, 114}, {119, 119}, {123, 130}, {134, 141}, {143, 143}}));
    RegisterEditabilityRuleOfMmc(845, rowsOnly({{1, 13}, {18, 32}, {37, 57}, {60, 62}}));
    for (const int mmc : {602, 603, 604, 805, 8051})
        RegisterEditabilityRuleOfMmc(mmc, [](MmcEditability& call) { set(call, true); });
    RegisterEditabilityRuleOfMmc(615, [](MmcEditability& call) {
        if (call.grid.row() >= 30)
            set(call, true);
    });
    // This rule only takes away: columns 3 to 5 of row 1 are locked, and all other cells keep
    // their mode.
    RegisterEditabilityRuleOfMmc(820, [](MmcEditability& call) {
        if (call.row == 1 && in(call.col, {3, 4, 5}))
            set(call, false);
    });
}

} // namespace q40
