#pragma once
#include "platform/grid/control_models.h"
#include "platform/grid/list_box_model.h"
#include "sheet/sheet_window.h"
#include <QString>
#include <optional>

namespace q40 {

// The buttons of the partial-setting window.
enum class SelectPortButton { Add,
                              AddAll,
                              Remove,
                              RemoveAll,
                              OK,
                              Cancel };

// Where the partial-setting window puts its controls for a window size (twips); no value for a
// window too small to rearrange (under 5400 wide or 5900 high).
struct SelectPortLayout {
    int listWidth;
    int listHeight;
    int listColumns;
    int targetLeft;
    int buttonLeft;
    int okTop;
    int cancelTop;
};
std::optional<SelectPortLayout> SelectPortLayoutFor(int width, int height);

// The partial-setting window (frmSelectPort) without its widgets: for an MMC of the partial-
// setting list it offers the MMC's ports (or items) on the left; the user moves those to work
// on to the right, and OK opens the sheet restricted to them (up to 35; more opens the whole
// sheet). It counts as one of the open sheet windows.
class SelectPortWindow : public OpenSheetWindow {
public:
    static constexpr int kMaxChosen = 35;

    SelectPortWindow();
    ~SelectPortWindow() override = default;

    QString formName() const override { return QStringLiteral("frmSelectPort"); }
    QString mmcText() const override { return txtMmc_.text(); }

    ListBoxModel& lbSource() { return lbSource_; }
    ListBoxModel& lbTarget() { return lbTarget_; }
    TextBoxModel& txtMmc() { return txtMmc_; }
    QString caption() const { return caption_; }
    bool buttonEnabled(SelectPortButton button) const;
    SelectPortButton defaultButton() const { return default_; }

    // Form_Initialize: the MMC named by gSelectedMmc, its caption and its list of ports or items.
    void initialise();
    // The ports of the MMC's device kinds that carry a station number in either tenant, as
    // "tenant-1 number | tenant-2 number" ("[NONE]" for a missing one). The tenant is not used.
    void CheckDeviceOfMmc_PortBase(int mmc, int tenant);
    // The items of MMC 304, 314, 701 and 712 (zero-padded numbers, and text 8612 for all).
    void Draw_SheetOfMmc_Exception_PortBase(int mmc, int tenant, int group);

    // The events of the window's controls.
    void cmdAdd_Click();
    void cmdAddAll_Click();
    void cmdRemove_Click();
    void cmdRemoveAll_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    void lbSource_DblClick();
    void lbTarget_DblClick();
    void lbSource_KeyPress(int& keyAscii);
    void lbTarget_KeyPress(int& keyAscii);
    // Form_Unload: the open-sheet count drops and gSelectedMmc names this window's MMC again.
    void unloaded();

protected:
    // The view moves the keyboard focus and redraws the buttons' state.
    enum class Focus { Source,
                       Target,
                       OK,
                       Cancel };
    virtual void setFocusTo(Focus) {}
    virtual void buttonsChanged() {}
    virtual void captionChanged() {}

private:
    void AddItemToSource(const QString& text, int number);
    void SetButtonState();
    void moveEntries(ListBoxModel& from, ListBoxModel& to, bool selectedOnly);

    ListBoxModel lbSource_;
    ListBoxModel lbTarget_;
    TextBoxModel txtMmc_;
    QString caption_;
    QString rememberedMmc_;
    bool enabled_[6] = {true, true, false, false, false, true};
    SelectPortButton default_ = SelectPortButton::Cancel;
    bool unloaded_ = false;
};

} // namespace q40
