/*
 * Runs a sheet window's life without widgets: initialise resets its state, makes it gActiveSheet
 * and has it laid out and filled, and unloaded or discarded withdraws it. Grid and selector
 * events, and edits raised by name, go out through the shared hook sets, so the editing and
 * selector rules stay outside. The window shares gActiveSheet and gOpenSheetCount with the rest of
 * the sheet code, and each way out clears the pointer only if it still names this window.
 */
#include "sheet/sheet_window.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/settings.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/mmc_entries.h"
#include "sheet/mouse_wheel.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_edit_hooks.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_layout.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_selectors.h"
#include <array>

namespace q40 {

namespace {

constexpr int kCaptionTextBase = 6001;   // + the tree group: the caption's group name

// What a view-only sheet keeps off: it has nothing to save and takes no edit.
constexpr std::array kViewOnlyButtonsOff = {SheetButton::Save, SheetButton::Cut, SheetButton::Copy, SheetButton::Paste,
                                            SheetButton::Repeat};

void applyDisplayColours(GridModel& grid)
{
    grid.setBackColorFixed(gColorFixedBack);
    grid.setForeColorFixed(gColorFixedFore);
    grid.setBackColor(gColorFieldBack);
    grid.setForeColor(gColorFieldFore);
    grid.setBackColorAlternate(gColorAlternate);
}

} // namespace

bool IsViewOnlySheet(int mmc)
{
    // An MMC that is not registered, or has no fill, does not count as view-only.
    const MmcProcs* procs = FindMmc(mmc);
    return procs && procs->fill && !procs->save && !procs->saveInstead;
}

SheetGridSizes GridSizesForWindow(int width, int height, int toolbarHeight)
{
    constexpr int kDesignToolbarHeight = 450;
    SheetGridSizes sizes;
    if (width > 1500)
        sizes.formWidth = width - 1000;
    // Only the toolbar's growth beyond its design height costs room: height 6000 with a toolbar of
    // 650 leaves 5800, so the grids get 3800.
    const int room = height - (toolbarHeight - kDesignToolbarHeight);
    if (room > 3000)
        sizes.gridHeight = room - 2000;
    return sizes;
}

SheetWindow::SheetWindow() : ModelSheet(SheetKind::Window)
{
    lblInfo_.setVisible(false);
}

SheetWindow::~SheetWindow()
{
    // A window that is destroyed without its unload must not leave a dangling current sheet.
    if (gActiveSheet == this)
        gActiveSheet = nullptr;
}

void SheetWindow::connectGridEvents()
{
    // Both grids feed the same hooks, which tell them apart by the grid argument.
    BindSheetEditHooks(*this, grdForm());
    BindSheetEditHooks(*this, grdToll());
    cboTenant().events().click = [this] {
        // Looked up at each event, so a hook installed later still works; the test is needed
        // because calling an empty std::function throws.
        if (const auto& hook = sheetSelectorHooks().tenantClick)
            hook(*this);
    };
    cboGroup().events().click = [this] {
        if (const auto& hook = sheetSelectorHooks().groupClick)
            hook(*this);
    };
    cboGroup().events().keyDown = [this](int& keyCode, int shift) {
        if (const auto& hook = sheetSelectorHooks().groupKeyDown)
            hook(*this, keyCode, shift);
    };
}

void SheetWindow::grdForm_AfterEdit(int row, int col)
{
    if (const auto& hook = sheetEditHooks().afterEdit)
        hook(*this, grdForm(), row, col);
}

void SheetWindow::grdForm_BeforeEdit(int row, int col, bool& cancel)
{
    if (const auto& hook = sheetEditHooks().beforeEdit)
        hook(*this, grdForm(), row, col, cancel);
}

void SheetWindow::grdForm_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (const auto& hook = sheetEditHooks().keyPressEdit)
        hook(*this, grdForm(), row, col, keyAscii);
}

void SheetWindow::grdToll_AfterEdit(int row, int col)
{
    if (const auto& hook = sheetEditHooks().afterEdit)
        hook(*this, grdToll(), row, col);
}

void SheetWindow::grdToll_BeforeEdit(int row, int col, bool& cancel)
{
    if (const auto& hook = sheetEditHooks().beforeEdit)
        hook(*this, grdToll(), row, col, cancel);
}

void SheetWindow::grdToll_KeyPressEdit(int row, int col, int& keyAscii)
{
    if (const auto& hook = sheetEditHooks().keyPressEdit)
        hook(*this, grdToll(), row, col, keyAscii);
}

void SheetWindow::ExcutetbrChildFunction(int index)
{
    RunSheetCommand(*this, index);
}

void SheetWindow::MouseWheel(int keys, int delta, int x, int y)
{
    // Only the main grid scrolls, wherever the pointer is; keys, x and y are not used.
    ScrollSheetByWheel(grdForm(), delta);
}

void SheetWindow::initialise()
{
    grdForm().setVisible(false);
    grdToll().setVisible(false);
    applyDisplayColours(grdForm());
    applyDisplayColours(grdToll());

    BusyBoxScope busy(SheetText::BusyLayingOut, SheetText::BusyLine2);
    // Cleared on this window directly: gSheetChanged and gSheetSent would still reach whichever
    // sheet was in front before.
    setSheetChanged(false);
    setSendOwed(false);
    setCurrentSlot(0);
    lblIndex1().setCaption(QStringLiteral("0"));
    lblIndex2().setCaption(QStringLiteral("0"));

    // Stays 0 when no entry is selected; then nothing is laid out and gActiveSheet is left as it
    // was.
    int mmc = 0;
    if (const MmcListEntry* entry = SelectedMmcEntry()) {
        mmc = entry->mmc_no;
        txtMmc().setText(QString::number(mmc));
        txtMmcGo_.setText(QString::number(mmc));
        txtTemp().setText(entry->text.left(3));
        // The group name is the chosen entry's; the title that of the first entry of the MMC.
        const MmcListEntry* titled = MmcEntryAt(FirstMmcListIndex(mmc));
        // An entry of group 2 takes its group name from text 6003. If the list gives no first
        // entry, the chosen entry's own text is the title.
        setCaption(LoadTitleString(kCaptionTextBase + entry->mmc_group) + QStringLiteral(" -> ")
                   + (titled ? titled->text : entry->text));
        // Must come before the layout call, which works on gActiveSheet and not on a window passed
        // to it.
        gActiveSheet = this;
        Draw_SheetOfMmc(mmc, 0, 0);
        if (IsViewOnlySheet(mmc)) {
            for (const int button : kViewOnlyButtonsOff)
                tbrChild().setButtonEnabled(button, false);
        }
        // These come on top of the view-only set; neither loop switches a button back on.
        if (const MmcProcs* procs = FindMmc(mmc)) {
            for (const int button : procs->buttonsOff)
                tbrChild().setButtonEnabled(button, false);
        }
    }
    clearClipboard();

    hint_.clear();
    if (const MmcProcs* procs = mmc != 0 ? FindMmc(mmc) : nullptr; procs && procs->hint != 0)
        hint_ = LoadTitleString(procs->hint);
    // Drawn again now that hint_ is known; a note set during the fill still wins over it.
    showInfoLine();
}

void SheetWindow::setPortsLeftOutNote(const QString& note)
{
    ModelSheet::setPortsLeftOutNote(note);
    showInfoLine();
}

void SheetWindow::showInfoLine()
{
    const QString note = portsLeftOutNote();
    const QString& text = note.isEmpty() ? hint_ : note;
    lblInfo_.setCaption(text);
    lblInfo_.setVisible(!text.isEmpty());
}

void SheetWindow::activated()
{
    gActiveSheet = this;
}

void SheetWindow::unloaded()
{
    // A repeated call must not lower the count twice for one window.
    if (unloaded_)
        return;
    unloaded_ = true;
    if (gOpenSheetCount > 0)
        --gOpenSheetCount;
    if (gActiveSheet == this)
        gActiveSheet = nullptr;
}

void SheetWindow::discarded()
{
    // Marks the window as unloaded without touching the count, so a later unloaded() returns early
    // and does not subtract a window that was never added.
    unloaded_ = true;
    if (gActiveSheet == this)
        gActiveSheet = nullptr;
}

} // namespace q40
