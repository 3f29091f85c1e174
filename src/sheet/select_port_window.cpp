/*
 * Lets the user pick the ports or items that an MMC sheet is to be restricted to. initialise fills
 * the source list for the MMC in gSelectedMmc, and moveEntries carries entries with their numbers
 * between the two lists and then refreshes the buttons. OK puts the numbers of the target list
 * into gSelectedPorts, unloads the window and starts the fetch, which has to find both globals
 * set. The window keeps the MMC it was opened for, because gSelectedMmc is shared and may have
 * changed by the time it unloads.
 */
#include "sheet/select_port_window.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/request_list.h"
#include "core/mmc_list.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/mmc_entries.h"
#include "sheet/partial_setting_lists.h"
#include "sheet/sheet_messages.h"
#include <cmath>

namespace q40 {

using dialogs::MsgIcon;

namespace {

constexpr int kCaptionTextBase = 6001;   // + the tree group: the caption's group name
constexpr int kTextTooManyChosen = 2401; // more than 35 chosen: the whole sheet opens (title 2400)
constexpr int kTextTooManyChosenTitle = 2400;
constexpr int kListColumns = 3;
constexpr int kKeySpace = 32;

int buttonIndex(SelectPortButton button)
{
    return int(button);
}

} // namespace

// The positions are measured from the middle of the window. For 9000 by 6000, half is 4500: the
// lists are 3300 wide with 2 columns and 3600 high, the target starts at 5205, the buttons at
// 3605, OK at 2955 and Cancel at 3315. The smallest width, 5400, leaves a list of 1500 and so one
// column.
std::optional<SelectPortLayout> SelectPortLayoutFor(int width, int height)
{
    if (width < 5400 || height < 5900)
        return std::nullopt;
    const int half = int(std::lround(double(width))) / 2;
    SelectPortLayout layout;
    layout.listWidth = half - 1200;
    layout.listColumns = std::max(1, layout.listWidth / 1500);
    layout.listHeight = height - 2400;
    layout.targetLeft = half + 705;
    layout.buttonLeft = half - 895;
    layout.okTop = height - 3045;
    layout.cancelTop = height - 2685;
    return layout;
}

SelectPortWindow::SelectPortWindow()
    : lbSource_(ItemListModel::Order::Sorted), lbTarget_(ItemListModel::Order::Sorted)
{
    for (ListBoxModel* list : {&lbSource_, &lbTarget_}) {
        list->setMultiSelect(int(MultiSelect::Extended));
        list->setColumns(kListColumns);
    }
    txtMmc_.setVisible(false);
    lbSource_.events().dblClick = [this] { lbSource_DblClick(); };
    lbTarget_.events().dblClick = [this] { lbTarget_DblClick(); };
    lbSource_.events().keyPress = [this](int& key) { lbSource_KeyPress(key); };
    lbTarget_.events().keyPress = [this](int& key) { lbTarget_KeyPress(key); };
}

bool SelectPortWindow::buttonEnabled(SelectPortButton button) const
{
    return enabled_[buttonIndex(button)];
}

void SelectPortWindow::initialise()
{
    // Remembered before the entry is looked up, so that unloaded() has a value to put back even
    // when there is no entry.
    rememberedMmc_ = gSelectedMmc;
    const MmcListEntry* entry = SelectedMmcEntry();
    if (!entry)
        return;
    const int mmc = entry->mmc_no;
    txtMmc_.setText(QString::number(mmc));
    // The caption takes the text of the MMC's first entry in the list, and that of the selected
    // entry if there is none.
    const MmcListEntry* titled = MmcEntryAt(FirstMmcListIndex(mmc));
    caption_ = LoadTitleString(kCaptionTextBase + entry->mmc_group) + QStringLiteral(" -> ")
               + (titled ? titled->text : entry->text);
    captionChanged();
    // Neither way of filling calls SetButtonState, so the buttons keep the starting values of
    // enabled_ until the first move.
    if (OffersPartialSettingItems(mmc))
        Draw_SheetOfMmc_Exception_PortBase(mmc, 0, 0);
    else
        CheckDeviceOfMmc_PortBase(mmc, 0);
}

void SelectPortWindow::CheckDeviceOfMmc_PortBase(int mmc, int tenant)
{
    Q_UNUSED(tenant);
    lbSource_.clear();
    ListPartialSettingPorts(mmc, [this](const QString& text, int number) { AddItemToSource(text, number); });
}

void SelectPortWindow::Draw_SheetOfMmc_Exception_PortBase(int mmc, int tenant, int group)
{
    Q_UNUSED(tenant);
    Q_UNUSED(group);
    ListPartialSettingItems(mmc, [this](const QString& text, int number) { AddItemToSource(text, number); });
}

void SelectPortWindow::AddItemToSource(const QString& text, int number)
{
    // The list is sorted, so the new entry can land anywhere; the number must go to the index that
    // addItem returns.
    const int index = lbSource_.addItem(text);
    lbSource_.setItemData(index, number);
}

void SelectPortWindow::moveEntries(ListBoxModel& from, ListBoxModel& to, bool selectedOnly)
{
    // Runs from the end because removing an entry shifts those after it. With entries 1 and 3
    // selected, 3 goes first and 1 keeps its index. The text and number are copied before the
    // entry is removed.
    for (int i = from.listCount() - 1; i >= 0; --i) {
        if (selectedOnly && !from.selected(i))
            continue;
        const int added = to.addItem(from.list(i));
        to.setItemData(added, from.itemData(i));
        from.removeItem(i);
    }
    SetButtonState();
}

// Called after each move. It also moves the focus, to OK once something is chosen and to Cancel
// otherwise, so a caller that wants the focus elsewhere must set it afterwards.
void SelectPortWindow::SetButtonState()
{
    const bool sourceHas = lbSource_.listCount() > 0;
    const bool targetHas = lbTarget_.listCount() > 0;
    enabled_[buttonIndex(SelectPortButton::Add)] = sourceHas;
    enabled_[buttonIndex(SelectPortButton::AddAll)] = sourceHas;
    enabled_[buttonIndex(SelectPortButton::Remove)] = targetHas;
    enabled_[buttonIndex(SelectPortButton::RemoveAll)] = targetHas;
    enabled_[buttonIndex(SelectPortButton::OK)] = targetHas;
    default_ = targetHas ? SelectPortButton::OK : SelectPortButton::Cancel;
    buttonsChanged();
    setFocusTo(targetHas ? Focus::OK : Focus::Cancel);
}

void SelectPortWindow::cmdAdd_Click()
{
    moveEntries(lbSource_, lbTarget_, true);
}

void SelectPortWindow::cmdAddAll_Click()
{
    moveEntries(lbSource_, lbTarget_, false);
}

void SelectPortWindow::cmdRemove_Click()
{
    moveEntries(lbTarget_, lbSource_, true);
}

void SelectPortWindow::cmdRemoveAll_Click()
{
    moveEntries(lbTarget_, lbSource_, false);
}

void SelectPortWindow::lbSource_DblClick()
{
    // An index below 0 means that the list has no current entry, and the double click then moves
    // nothing.
    if (lbSource_.listIndex() >= 0)
        cmdAdd_Click();
}

void SelectPortWindow::lbTarget_DblClick()
{
    if (lbTarget_.listIndex() >= 0)
        cmdRemove_Click();
}

void SelectPortWindow::lbSource_KeyPress(int& keyAscii)
{
    if (keyAscii != kKeySpace)
        return;
    // Setting the key to 0 uses it up, so the list does not handle the space as well. The focus
    // returns to this list because the move has just put it on a button.
    keyAscii = 0;
    cmdAdd_Click();
    setFocusTo(Focus::Source);
}

void SelectPortWindow::lbTarget_KeyPress(int& keyAscii)
{
    if (keyAscii != kKeySpace)
        return;
    keyAscii = 0;
    cmdRemove_Click();
    setFocusTo(Focus::Target);
}

void SelectPortWindow::cmdOK_Click()
{
    if (!buttonEnabled(SelectPortButton::OK))
        return;
    const int chosen = lbTarget_.listCount();
    gSelectedPorts.clear();
    // With more than kMaxChosen entries gSelectedPorts stays empty, which stands for the whole
    // sheet. The message appears only if something was left in the source: 36 of 40 shows it,
    // while 36 of 36 is the whole list anyway.
    if (chosen >= 1 && chosen <= kMaxChosen) {
        for (int i = 0; i < chosen; ++i)
            gSelectedPorts.push_back(std::int16_t(lbTarget_.itemData(i)));
    } else if (lbSource_.listCount() > 0) {
        ShowTextMessage(kTextTooManyChosen, kTextTooManyChosenTitle, MsgIcon::Information);
    }
    // The unload names this window's MMC again for the fetch; the window may be gone after it.
    unload();
    FetchMmcFromSystem();
    // Cleared again so that the restriction holds for this one fetch. After the unload only
    // globals are touched, no member of the window.
    gSelectedPorts.clear();
}

void SelectPortWindow::cmdCancel_Click()
{
    unload();
}

void SelectPortWindow::unloaded()
{
    // A second call does nothing, so the window is taken off the open-sheet count once; the count
    // does not go below 0.
    if (unloaded_)
        return;
    unloaded_ = true;
    if (gOpenSheetCount > 0)
        --gOpenSheetCount;
    gSelectedMmc = rememberedMmc_;
}

} // namespace q40
