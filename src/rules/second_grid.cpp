/*
 * Passes the events of grdToll to the optional callbacks of the sheet's MMC. secondGridOf looks
 * the callbacks up afresh for an event, from the MMC number the sheet holds then. Entering a cell
 * saves its text in gOldCellText, which grdToll_AfterEdit compares with the new text, so the enter
 * event has to come before the edit. The enter, before-edit and after-edit handlers swallow
 * standard exceptions; the other three let them through.
 */
#include "rules/second_grid.h"
#include "platform/vb/runtime.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "rules/validator_protocol.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

MmcSecondGrid secondGridOf(SheetSurface& sheet)
{
    return EditRulesOfMmc(MmcOf(sheet)).secondGrid;
}

} // namespace

void grdToll_EnterCell(SheetSurface& sheet)
{
    GridModel& toll = sheet.grdToll();
    try {
        // Locked first: a cell is editable only if the MMC's enterCell callback unlocks it, and
        // fixed cells or a missing callback leave it locked.
        toll.setEditable(int(EditMode::None));
        const int row = toll.row();
        const int col = toll.col();
        if (toll.isFixedCell(row, col))
            return;
        gOldCellText = toll.textMatrix(row, col);
        if (const auto entered = secondGridOf(sheet).enterCell)
            entered(sheet, row, col);
    } catch (const std::exception&) {
        // The cell keeps the editability written so far.
    }
}

void grdToll_DblClick(SheetSurface& sheet)
{
    GridModel& toll = sheet.grdToll();
    // Opens the editor only where the grid's current editability permits it, which
    // grdToll_EnterCell and its callback decided.
    if (toll.editable() == int(EditMode::KeyboardMouse))
        toll.editCell();
}

void grdToll_KeyDown(SheetSurface& sheet, int& /*keyCode*/, int /*shift*/)
{
    if (const auto keyDown = secondGridOf(sheet).keyDown)
        keyDown(sheet);
}

void grdToll_BeforeEdit(SheetSurface& sheet, int row, int col, bool& /*cancel*/)
{
    GridModel& toll = sheet.grdToll();
    try {
        // Drops the list of the cell edited before, so that a callback which sets none does not
        // inherit it.
        toll.setComboList(QString());
        if (const auto beforeEdit = secondGridOf(sheet).beforeEdit)
            beforeEdit(sheet, row, col);
    } catch (const std::exception&) {
        toll.setComboList(QString());
    }
}

void grdToll_KeyPressEdit(SheetSurface& sheet, int row, int col, int& keyAscii)
{
    // Enter and Backspace pass even where typing is barred, and the callback does not see them.
    if (keyAscii == kEnter || keyAscii == kBackspace)
        return;
    const auto keyPress = secondGridOf(sheet).keyPress;
    if (!keyPress) {
        keyAscii = 0;   // a choice from the list only
        return;
    }
    keyPress(sheet, row, col, keyAscii);
}

void grdToll_AfterEdit(SheetSurface& sheet, int row, int col)
{
    GridModel& toll = sheet.grdToll();
    // Set before the callback runs, because a refusal inside it reports itself by clearing this
    // flag.
    gEditAccepted = true;
    try {
        const QString text = vb::Trim(toll.textMatrix(row, col));
        if (text == gOldCellText)
            return;
        const auto afterEdit = secondGridOf(sheet).afterEdit;
        // The callback has two ways to keep the sheet unmarked: returning false, or returning true
        // after clearing gEditAccepted.
        if (!afterEdit || !afterEdit(sheet, row, col, text))
            return;
        if (gEditAccepted)
            sheet.setSheetChanged(true);
    } catch (const std::exception&) {
        // The changes made so far stay; the sheet is not marked changed.
    }
}

} // namespace q40
