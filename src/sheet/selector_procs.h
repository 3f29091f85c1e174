#pragma once
#include <QString>
#include <functional>

namespace q40 {

class SheetWindow;
class GridModel;

// What the sheet window's selectors do. A new tenant or group offers unsaved edits for
// saving first (the save writes the slice still shown, to the database only: on-line the send
// stays owed, so Close asks again), then records the new slice in lblIndex1 and lblIndex2 and
// fills the sheet for it. Some MMCs use the group selector otherwise: 108 and 409 switch
// column pages, 835 row pages, 606 and 512 record a value, 709 switches between its
// sub-items 709, 7091 and 7092, 724 shows one group of its numbering plan, 816 and 847 only
// mark the sheet changed. When a save that the user asked for fails, the selector returns to
// the slice shown and the edits stay.
void SheetTenantClick(SheetWindow& window);
void SheetGroupClick(SheetWindow& window);
// Enter typed into the group selector of MMC 105, 304, 314, 433 and 722 chooses the item that
// reads exactly as typed, or tells the user that there is none.
void SheetGroupKeyDown(SheetWindow& window, int& keyCode, int shift);

// The rows of the page of MMC 835 chosen by `group` (0 or 1) shown, the others hidden; the
// sheet's fill and a page switch use the one rule. Any other group leaves the rows alone.
void ShowPageOf835(GridModel& grid, int group);

// Installs the three procedures as the selector hooks of every sheet window (start-up).
void InstallSheetSelectors();

// The numbering plan's own view of one group (MMC 724): the group sheets install it. The key
// is the group's base-language name. Without it, a group choice fills the sheet anew.
using GroupNameFillProc = std::function<void(const QString& groupKey)>;
void SetNumberPlanByGroupNameProc(GroupNameFillProc proc);

} // namespace q40
