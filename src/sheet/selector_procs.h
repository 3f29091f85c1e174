#pragma once
#include <QString>
#include <functional>

namespace q40 {

class SheetWindow;
class GridModel;
class ComboModel;

// What the sheet window's selectors do. A new tenant or group offers unsaved edits for
// saving first (the save writes the slice still shown, to the database only: on-line the send
// stays owed, so Close asks again), then records the new slice in lblIndex1 and lblIndex2 and
// fills the sheet for it. An MMC whose group selector stands for something else says so in its
// description (groupChoice, onGroupChoice: pages, a value of the sheet, sub-items, a setting, a
// group of the numbering plan). When a save that the user asked for fails, the selector returns
// to the slice shown and the edits stay.
void SheetTenantClick(SheetWindow& window);
void SheetGroupClick(SheetWindow& window);
// Enter typed into the group selector of an MMC that finds typed entries chooses the item that
// reads exactly as typed, or tells the user that there is none.
void SheetGroupKeyDown(SheetWindow& window, int& keyCode, int shift);

// Installs the three procedures as the selector hooks of every sheet window (start-up).
void InstallSheetSelectors();

// ---- for the MMCs' own choices in the group selector
// The slice a window shows: its MMC and the indexes in lblIndex1 and lblIndex2.
struct ShownSlice {
    int mmc;
    int tenant;
    int group;
};
ShownSlice ShownSliceOf(SheetWindow& window);
// Sets a selector back to an entry without its click acting again.
void SetSelectorBack(ComboModel& selector, int index);
// Records the selectors' entries as the slice shown (lblIndex1, lblIndex2).
void UpdateSliceLabels(SheetWindow& window);
// Fills the window's sheet for the slice its labels hold.
void FillShownSlice(SheetWindow& window);
// Another page of the same sheet: unsaved edits are offered for saving, the slice recorded and
// the chosen page shown, without a fill.
void ShowChosenPage(SheetWindow& window, const std::function<void(GridModel& grid, int page)>& showPage);

// The numbering plan's choice of a group (MMC 724): unsaved edits are offered for saving (an
// answer clears the duplicate list), then the group's own view is shown by its base-language
// name (cboSort at the group's index), without reading the table again.
void ShowNumberPlanGroup(SheetWindow& window);
// The numbering plan's own view of one group: the group sheets install it. Without it, a
// group choice fills the sheet anew.
using GroupNameFillProc = std::function<void(const QString& groupKey)>;
void SetNumberPlanByGroupNameProc(GroupNameFillProc proc);

} // namespace q40
