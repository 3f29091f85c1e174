// The editing rules of the hardware and system sheets that the rule tables cannot express: the
// password sheet, the system parameter sheets (MMC 805 and 8051), the card sheet and the type
// table with their second grids (card_sheet_rules.h) and the tenant choice of MMC 816.
#include "mmc/800/access_sheets.h"
#include "mmc/800/card_sheet_rules.h"
#include "mmc/800/group_800.h"
#include "mmcapi/mmc_registry.h"
#include "rules/cell_rule_helpers.h"
#include "rules/key_classes.h"
#include "rules/rule_text.h"

namespace q40 {

using namespace rules;

namespace {

using namespace keys;

// Rows of MMC 805; MMC 8051 has the same rows 80 further down.
KeyClass keysOf805(int row)
{
    return KeyClassOfRow(row, {{65, 73, digits(2)}, {76, 76, digits(2)}, {79, 79, digits(3)}}, any);
}

// The system parameter sheets: rows of options, one of base 10 and one of base 20; `shift`
// moves the rows of MMC 805 to those of MMC 8051.
MmcEditRules parameterSheet(int lastOptionRow, int shift)
{
    return {
        .editability = [](MmcEditability& call) { SetEditable(call, true); },
        .valueList =
            [lastOptionRow, shift](MmcValueList& call) {
                ListBuilder list(call);
                const int row = call.row;
                if ((row >= 1 && row <= lastOptionRow) || row == 74 + shift || row == 75 + shift)
                    list.appendIds(0, 3).done();
                else if (row == 77 + shift)
                    list.appendIds(10, 11).done();
                else if (row == 78 + shift)
                    list.appendIds(20, 26).done();
            },
        .listWithoutDigitFrom = 0,
        .keys = [shift](const MmcKey& key) { return keysOf805(key.row - shift).takes(key.key, key.bytes); },
        .withoutDigit = true,
    };
}

} // namespace

MmcEditRules RulesOf801()
{
    return {.afterEdit = [](MmcAfterEdit& call) { MarkPasswordEdited(call.grid); }};
}

MmcEditRules RulesOf805()
{
    return parameterSheet(64, 0);
}

MmcEditRules RulesOf8051()
{
    return parameterSheet(144, 80);
}

MmcEditRules RulesOf806()
{
    return {
        .afterEdit = CheckAfterEditOfCardSheet,
        .entered = EnterCellOfCardSheet,
        .editability = SetEditableOfCardSheet,
        .valueList = SetComboListOfCardSheet,
        .secondGrid = CardSheetPortList(),
    };
}

MmcEditRules RulesOf807()
{
    return {
        .afterEdit = CheckAfterEditOfTypeTable,
        .editability =
            [](MmcEditability& call) {
                if (call.row == 11)
                    SetEditable(call, LeadingNumber(call.grid.textMatrix(0, call.col)) >= 10);
            },
        .secondGrid = TypeTableSecondPage(),
    };
}

MmcEditRules RulesOf816()
{
    return {.editability = [](MmcEditability& call) { SetEditable(call, call.sheet.cboGroup().listIndex() == 0); }};
}

} // namespace q40
