#include "rules/after_edit.h"
#include "core/applicability.h"
#include "core/port_lookup.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/vb/runtime.h"
#include "rules/code_page_check.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/rule_lookup.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"

namespace q40 {

using namespace rules;

namespace {

QString trimmedCell(GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// A digit-7 cell may be emptied where its MMC says what emptying it clears; every other MMC
// refuses the empty text silently.
void applyEmptyingRule(SheetSurface& sheet, GridModel& grid, int mmc, int row, int col)
{
    const MmcCellEditRule emptied = EditRulesOfMmc(mmc).emptied;
    if (!emptied) {
        RefuseSilently(grid, row, col);
        return;
    }
    MmcCellEdit call{sheet, grid, mmc, row, col, QString()};
    emptied(call);
}

// A step of the MMC's own that follows an accepted check (a number of its line type, any edit).
void runIfAccepted(const MmcCellEditRule& step, SheetSurface& sheet, int mmc, int row, int col, const QString& text)
{
    if (!gEditAccepted || !step)
        return;
    MmcCellEdit call{sheet, sheet.grdForm(), mmc, row, col, text};
    step(call);
}

void checkByDigit(SheetSurface& sheet, GridModel& grid, int mmc, int row, int col, const QString& text,
                  const CellRule& rule)
{
    const int length = int(text.size());
    const int n = int(LeadingNumber(rule.parameter));
    switch (rule.digit) {
    case 1:
        CheckNumberByLineType(&sheet, n, TenantIndexOf(sheet), text);
        runIfAccepted(EditRulesOfMmc(mmc).numberAccepted, sheet, mmc, row, col, text);
        break;
    case 2:
        CheckNumberRange(&sheet, row, col, int(LeadingNumber(rule.parameter.left(4))),
                         int(LeadingNumber(rule.parameter.mid(4, 4))), text);
        break;
    case 3: CheckMinLength(&sheet, row, col, n, length); break;
    case 4: CheckMaxLengthCut(&sheet, row, col, n, length); break;
    case 8: CheckExactLength(&sheet, row, col, n, length); break;
    case 9: CheckIpAddress(&sheet, row, col, text); break;
    case 5:
        if (text.isEmpty())
            RefuseSilently(grid, row, col);
        break;
    case 6: CheckAfterEditOfMmc(&sheet, mmc, row, col, text); break;
    case 7:
        if (!text.isEmpty())
            CheckAfterEditOfMmc(&sheet, mmc, row, col, text);
        else
            applyEmptyingRule(sheet, grid, mmc, row, col);
        break;
    default:
        break;
    }
}

// A check that could not run must not let the value through: the edit is refused with a
// message and the old text comes back.
void refuseAfterFailure(GridModel& grid, int row, int col)
{
    gEditAccepted = false;
    try {
        dialogs::dialogs().messageBox(RuleText(Text::NotCheckable), RuleText(Text::InputError),
                                      dialogs::MsgIcon::Critical, dialogs::MsgButtons::OK);
        grid.setTextMatrix(row, col, gOldCellText);
    } catch (const std::exception&) {
    }
}

// A typed text is stored and sent in the language's code page: a character it has no code for
// would reach the telephone system as "?". The edit is refused, naming those characters. Cells
// with a value list take only the list's texts, and are left to it.
bool refusedByCodePage(SheetSurface& sheet, GridModel& grid, int row, int col, const QString& text)
{
    if (!IsSheetWindow(&sheet) || !grid.comboList().isEmpty())
        return false;
    const QString missing = UnstorableCharacters(text);
    if (missing.isEmpty())
        return false;
    Refuse(grid, row, col, RuleText(Text::NotInCodePage).arg(missing), RuleText(Text::InputError));
    return true;
}

} // namespace

void grdForm_AfterEdit(SheetSurface& sheet, int row, int col)
{
    GridModel& grid = sheet.grdForm();
    gEditAccepted = true;
    try {
        const QString text = trimmedCell(grid, row, col);
        if (text == gOldCellText)
            return;
        if (refusedByCodePage(sheet, grid, row, col, text))
            return;
        const int mmc = MmcOf(sheet);
        const CellRule rule = LookupCellRule(RuleTable::AfterEdit, mmc, RowKeyOf(grid, mmc, row), col);
        if (rule.digit == 0) {
            if (EditRulesOfMmc(mmc).withoutDigit)
                CheckAfterEditOfMmc(&sheet, mmc, row, col, text);
            if (gEditAccepted)
                sheet.setSheetChanged(true);
            return;
        }
        if (!text.isEmpty() || rule.digit == 5 || rule.digit == 7)
            checkByDigit(sheet, grid, mmc, row, col, text, rule);
        runIfAccepted(EditRulesOfMmc(mmc).accepted, sheet, mmc, row, col, text);
        if (gEditAccepted)
            sheet.setSheetChanged(true);
    } catch (const std::exception&) {
        refuseAfterFailure(grid, row, col);
    }
}

} // namespace q40
