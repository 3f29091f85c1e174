#pragma once
#include "sheet/sheet_edit_hooks.h"
#include "mmcapi/sheet_surface.h"
#include <QString>
#include <optional>

namespace q40 {

class SheetWindow;

// Toolbar buttons of the sheet window by index; the positions between them are separators.
namespace SheetButton {
constexpr int Save = 1;
constexpr int Print = 3;
constexpr int Cut = 5;
constexpr int Copy = 6;
constexpr int Paste = 7;
constexpr int Find = 9;
constexpr int Previous = 11;
constexpr int Next = 12;
constexpr int Help = 14;
constexpr int Close = 16;
constexpr int Reload = 18;
constexpr int Repeat = 20;
constexpr int Count = 20;
} // namespace SheetButton

// The sizes the grids take when the sheet window is resized (all in twips), from the window's
// outer width and height and its toolbar's height: the main grid is 1,000 narrower than a
// window wider than 1,500; both grids are 2,000 shorter than the height left beside a toolbar
// taller than its design height of 450, when that is above 3,000. A smaller window leaves the
// grids as they are (no value).
struct SheetGridSizes {
    std::optional<int> formWidth;
    std::optional<int> gridHeight;
};
SheetGridSizes GridSizesForWindow(int width, int height, int toolbarHeight);

// The view-only sheets: a description with a fill, no save and nothing Save does in place of one
// (MMC 108, 199, 409 ...). Their Save stays off, also when they are filled again for another page
// or tenant.
bool IsViewOnlySheet(int mmc);

// A window of the sheet family as the opening procedure counts and finds them: the sheet
// window (form name "frmChild") and the partial-setting window ("frmSelectPort").
class OpenSheetWindow {
public:
    virtual ~OpenSheetWindow() = default;
    virtual QString formName() const = 0;
    // The MMC the window shows, as the text of its txtMmc.
    virtual QString mmcText() const = 0;
    // Makes it the topmost child of the main window.
    virtual void bringToFront() = 0;
    // Closes it at once, asking nothing (its unload lowers the open-sheet count).
    virtual void unload() = 0;
    virtual SheetWindow* asSheetWindow() { return nullptr; }
};

// The sheet window's own state beside the models of its sheet: the hidden fields that only a
// window has, its caption and hint line, and its two per-window flags. The widget-free
// procedures (opening, commands, layout, dispatch) work on this; frmChild draws it.
class SheetWindow : public ModelSheet, public OpenSheetWindow, public SheetWindowCommands {
public:
    SheetWindow();
    ~SheetWindow() override;

    QString formName() const override { return QStringLiteral("frmChild"); }
    QString mmcText() const override { return models().txtMmc.text(); }
    SheetWindow* asSheetWindow() override { return this; }

    TextBoxModel& txtMmcGo() { return txtMmcGo_; }   // second copy of the MMC number
    LabelModel& lblInfo() { return lblInfo_; }       // hint line above the grid

    // The line above the grid shows the note on ports the sheet leaves out while there is one
    // (it says what the sheet does not show), else the sheet's hint.
    void setPortsLeftOutNote(const QString& note) override;

    QString caption() const { return caption_; }
    virtual void setCaption(const QString& caption) { caption_ = caption; }

    // A selector change saved this sheet to the database only: the on-line send is still
    // owed, so Close asks again while on-line. Kept per window: one window's save must not
    // settle another's debt.
    bool sendOwed() const { return sendOwed_; }
    void setSendOwed(bool on) { sendOwed_ = on; }

    // The slot row last entered on the card grid of MMC 806 (set and read by the editing rules).
    int currentSlot() const override { return currentSlot_; }
    void setCurrentSlot(int slot) override { currentSlot_ = slot; }

    // The grid that has the keyboard focus, if either of the two.
    virtual GridModel* focusedGrid() { return nullptr; }
    // Empties the system clipboard (a new sheet must not paste what another one copied).
    virtual void clearClipboard() {}
    // Shows the help page of an MMC (the Help command).
    virtual void showHelp(int mmc) {}
    // Shows the print window of this sheet (the Print command).
    virtual void showPrintWindow() {}

    // The public operations other code calls by name.
    void ExcutetbrChildFunction(int index) override;
    void grdForm_AfterEdit(int row, int col);
    void grdForm_BeforeEdit(int row, int col, bool& cancel);
    void grdForm_KeyPressEdit(int row, int col, int& keyAscii);
    void grdToll_AfterEdit(int row, int col);
    void grdToll_BeforeEdit(int row, int col, bool& cancel);
    void grdToll_KeyPressEdit(int row, int col, int& keyAscii);
    void MouseWheel(int keys, int delta, int x, int y);

    // Routes the grids' edit events to the editing rules (SheetEditHooks), and the selectors'
    // events to the selector procedures (SheetSelectorHooks); the public edit operations above
    // raise the same hooks for Cut, Paste and Repeat.
    void connectGridEvents();
    // Sets the window up for the MMC named by gSelectedMmc: flags, fields, caption, layout and
    // fill, disabled buttons, hint line. A window made while nothing is selected shows no MMC.
    void initialise();
    // The window becomes the one in front: the fill procedures work on it from now on.
    void activated();
    // The window is going away: the open-sheet count drops, and no global keeps pointing at it.
    void unloaded();
    // The window goes before it was shown (it was never counted as open).
    void discarded();

private:
    void showInfoLine();

    TextBoxModel txtMmcGo_;
    LabelModel lblInfo_;
    QString hint_;
    QString caption_;
    bool sendOwed_ = false;
    int currentSlot_ = 0;
    bool unloaded_ = false;
};

} // namespace q40
