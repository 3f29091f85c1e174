#include "rules/cell_entry.h"
#include "core/applicability.h"
#include "platform/grid/grid_events.h"
#include "platform/vb/runtime.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/mmc_rules.h"
#include "rules/rule_lookup.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "sheet/sheet_edit_hooks.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kHelpCommand = 14;

bool isEditable(const GridModel& grid)
{
    return grid.editable() == int(EditMode::KeyboardMouse);
}

// Whether the MMC builds the cell's list in code even without a BeforeEdit rule digit.
bool takesMmcListWithoutDigit(int mmc, int row)
{
    const std::optional<int> from = EditRulesOfMmc(mmc).listWithoutDigitFrom;
    return from && row >= *from;
}

// "|" followed by each number from `from` to `to`.
QString numberList(qint64 from, qint64 to)
{
    QString list;
    for (qint64 n = from; n <= to; ++n)
        list += QLatin1Char('|') + QString::number(n);
    return list;
}

QString itemTextList(int mmc, qint64 from, qint64 to)
{
    auto values = OpenValueList(mmc);
    QString list;
    for (qint64 n = from; n <= to; ++n) {
        const QString text = GetItemText(*values, int(n));
        if (!text.isEmpty())
            list += QLatin1Char('|') + text;
    }
    return list;
}

// A list that must be chosen from loses its leading "|"; a list of nothing but "|" stays.
void dropLeadingSeparators(GridModel& grid)
{
    const QString list = grid.comboList();
    qsizetype i = 0;
    while (i < list.size() && list.at(i) == QLatin1Char('|'))
        ++i;
    if (i < list.size())
        grid.setComboList(list.mid(i));
}

} // namespace

void grdForm_EnterCell(SheetSurface& sheet)
{
    GridModel& grid = sheet.grdForm();
    try {
        grid.setEditable(int(EditMode::None));
        const int row = grid.row();
        const int col = grid.col();
        gOldCellText = vb::Trim(grid.textMatrix(row, col));
        const int mmc = MmcOf(sheet);
        if (const MmcEnteredRule entered = EditRulesOfMmc(mmc).entered)
            entered(sheet, row);
        SetEditableOfCell(&sheet, mmc, row, col);
    } catch (const std::exception&) {
        // The cell keeps the editability written so far.
    }
}

void grdForm_DblClick(SheetSurface& sheet)
{
    GridModel& grid = sheet.grdForm();
    if (isEditable(grid))
        grid.editCell();
}

void grdForm_KeyDown(SheetSurface& sheet, int& keyCode, int shift)
{
    if (keyCode == VbKey::F1) {
        if (auto* window = dynamic_cast<SheetWindowCommands*>(&sheet))
            window->ExcutetbrChildFunction(kHelpCommand);
        return;
    }
    GridModel& grid = sheet.grdForm();
    const bool arrow = keyCode >= VbKey::Left && keyCode <= VbKey::Down;
    if ((!arrow || shift != 0) && shift != VbShift::Shift && isEditable(grid))
        grid.editCell();
}

void grdForm_BeforeEdit(SheetSurface& sheet, int row, int col, bool& /*cancel*/)
{
    GridModel& grid = sheet.grdForm();
    try {
        // An edit accepted in this cell since it was entered is what a refused next edit in it
        // restores, not the text the cell had on entry.
        gOldCellText = vb::Trim(grid.textMatrix(row, col));
        // Emptied first, so that a cell whose rule cannot be read never offers another's list.
        grid.setComboList(QString());
        const int mmc = MmcOf(sheet);
        const int rowKey = RowKeyOf(grid, mmc, row);
        if (!isEditable(grid) || col < grid.fixedCols() || row < grid.fixedRows())
            return;
        const CellRule rule = LookupCellRule(RuleTable::BeforeEdit, mmc, rowKey, col);
        const QString& p = rule.parameter;
        switch (rule.digit) {
        case 0:
            if (takesMmcListWithoutDigit(mmc, row))
                SetComboListOfMmc(&sheet, mmc, row, col, GroupIndexOf(sheet) & 0xFF);
            // These lists keep a leading "|": the user may also type a value of their own.
            return;
        case 1:
            SetComboListOfDevice(&sheet, int(LeadingNumber(p)), TenantIndexOf(sheet));
            break;
        case 2:
            grid.setComboList(numberList(LeadingNumber(p.left(3)), LeadingNumber(p.mid(3, 3))));
            break;
        case 3:
            grid.setComboList(itemTextList(mmc, LeadingNumber(p.left(3)), LeadingNumber(p.mid(3, 3))));
            break;
        case 4:
            SetComboListOfMmc(&sheet, mmc, row, col, GroupIndexOf(sheet) & 0xFF);
            break;
        default:
            break;
        }
        dropLeadingSeparators(grid);
    } catch (const std::exception&) {
        // The list built so far stays as it is.
    }
}

} // namespace q40
