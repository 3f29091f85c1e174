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

constexpr VbColor kWhite = 0xFFFFFF;

QString trimmedCell(GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// A digit-7 cell of these MMCs may be emptied; emptying it clears the cells that depend on it.
// Every other MMC refuses the empty text silently.
void applyEmptyingRule(GridModel& grid, int mmc, int row, int col)
{
    switch (mmc) {
    case 102: {
        auto values = OpenValueList(mmc);
        const int option = GetItemValue(*values, trimmedCell(grid, row, 2), false);
        const bool resetsOption = ((col == 3 || col == 9 || col == 11) && option == 1)
                               || ((col == 5 || col == 7) && (option == 2 || option == 4));
        if (resetsOption)
            grid.setTextMatrix(row, 2, GetItemText(*values, 0));
        // A destination's text goes with it; the last destination may have no text column.
        if ((col == 3 || col == 5 || col == 7 || col == 9 || col == 11) && col + 1 < grid.cols())
            grid.setTextMatrix(row, col + 1, QString());
        return;
    }
    case 710:
        // A row without a code holds no settings.
        if (col == 1) {
            grid.setTextMatrix(row, 2, QString());
            grid.setTextMatrix(row, 3, QString());
        }
        return;
    case 217:
        grid.setTextMatrix(row, 3, QString());
        grid.setCellBackColor(row, 2, row, 2, kWhite);
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            if (trimmedCell(grid, r, 1) == gOldCellText) {
                grid.setTextMatrix(r, 3, QString());
                grid.setTextMatrix(r, 2, QString());
                grid.setCellBackColor(r, 2, r, 2, kWhite);
                break;
            }
        }
        return;
    case 426:
    case 607:
        grid.setTextMatrix(row, col - 1, QString());
        return;
    case 722:
    case 723:
        if (col == 1)
            grid.setTextMatrix(row, 2, QString());
        return;
    default:
        RefuseSilently(grid, row, col);
        return;
    }
}

// MMC 303: a member number may stand once in its own row, not as another row's leader, and in
// at most three member cells of other rows.
void checkMembersOf303(GridModel& grid, int row, int col, const QString& text)
{
    const int cols = grid.cols();
    const auto cellAt = [&](int r, int c) { return trimmedCell(grid, r, c); };
    bool conflict = false;
    const auto otherRows = [&](auto visit) {
        for (int r = grid.fixedRows(); r < grid.rows() && !conflict; ++r)
            if (r != row)
                visit(r);
    };
    if (col == 2) {
        otherRows([&](int r) {
            for (int c = 3; c < cols && !conflict; ++c)
                conflict = cellAt(r, c) == text;
        });
    }
    for (int c = grid.fixedCols(); c < cols && !conflict; ++c)
        conflict = c != col && cellAt(row, c) == text;
    if (!conflict)
        otherRows([&](int r) { conflict = cellAt(r, 2) == text; });
    if (col > 2 && !conflict) {
        int occurrences = 0;
        for (int c = grid.fixedCols() + 1; c < cols && !conflict; ++c) {
            otherRows([&](int r) {
                if (cellAt(r, c) == text)
                    conflict = ++occurrences >= 4;
            });
        }
    }
    if (conflict)
        Refuse(grid, row, col, RuleText(Text::AlreadyInUse), RuleText(Text::InputError));
}

// MMC 430: a value of one port is copied to the other ports of its block of 32.
void copyBlockOf430(GridModel& grid, int row, int col)
{
    static constexpr int kBlocks[][2] = {{32, 63}, {64, 95}, {96, 127}, {168, 199}};
    const qint64 port = LeadingNumber(grid.textMatrix(row, 0));
    for (const auto& block : kBlocks) {
        if (port < block[0] || port > block[1])
            continue;
        const QString value = grid.textMatrix(row, col);
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
            const qint64 other = LeadingNumber(grid.textMatrix(r, 0));
            if (r != row && other >= block[0] && other <= block[1])
                grid.setTextMatrix(r, col, value);
        }
        return;
    }
}

// Copies the cells firstCol..lastCol of `row` to every other row whose station column `col`
// shows the station paired (MMC 217) with this row's station.
void copyToPairedRows(GridModel& grid, int row, int col, int tenant, int firstCol, int lastCol)
{
    const QString partner = vb::Trim(GetPairPort(grid.textMatrix(row, col), tenant));
    if (partner.isEmpty())
        return;
    lastCol = std::min(lastCol, grid.cols() - 1);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (r == row || trimmedCell(grid, r, col) != partner)
            continue;
        for (int c = std::max(firstCol, 0); c <= lastCol; ++c)
            grid.setTextMatrix(r, c, grid.textMatrix(row, c));
    }
}

void copyToPairedStation(SheetSurface& sheet, int mmc, int row, int tenant)
{
    GridModel& grid = sheet.grdForm();
    const int stationCol = grid.fixedCols() - 1;
    if (mmc == 100)
        copyToPairedRows(grid, row, stationCol, tenant, 3, 3);
    else if (mmc == 102 || mmc == 301 || mmc == 310)
        copyToPairedRows(grid, row, stationCol, tenant, grid.fixedCols(), grid.cols() - 1);
}

void checkByDigit(SheetSurface& sheet, GridModel& grid, int mmc, int row, int col, const QString& text,
                  const CellRule& rule)
{
    const int length = int(text.size());
    const int n = int(LeadingNumber(rule.parameter));
    switch (rule.digit) {
    case 1:
        CheckNumberByLineType(&sheet, n, TenantIndexOf(sheet), text);
        if (gEditAccepted && mmc == 303)
            checkMembersOf303(grid, row, col, text);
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
            applyEmptyingRule(grid, mmc, row, col);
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
            if (TakesMmcRulesWithoutDigit(mmc))
                CheckAfterEditOfMmc(&sheet, mmc, row, col, text);
            if (gEditAccepted)
                sheet.setSheetChanged(true);
            return;
        }
        if (!text.isEmpty() || rule.digit == 5 || rule.digit == 7)
            checkByDigit(sheet, grid, mmc, row, col, text, rule);
        if (gEditAccepted && mmc == 430 && col >= 4)
            copyBlockOf430(grid, row, col);
        if (gEditAccepted)
            copyToPairedStation(sheet, mmc, row, TenantIndexOf(sheet));
        if (gEditAccepted)
            sheet.setSheetChanged(true);
    } catch (const std::exception&) {
        refuseAfterFailure(grid, row, col);
    }
}

} // namespace q40
