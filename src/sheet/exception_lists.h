#pragma once
#include "platform/grid/combo_model.h"
#include "sheet/sheet_surface.h"
#include <functional>
#include <initializer_list>

// The group-selector entries that some sheets take from the reference or the configuration
// database instead of their sheet_draw row: numbered pages, language texts, value-list texts,
// stations, key sets and number-plan groups. Each adds to the list as it goes; a database
// error ends it with the entries added so far.
namespace q40 {

// Numbers first..last as decimal texts; with a filter, number n only when the partial
// selection holds n - 1.
enum class PartialFilter { None,
                           ByNumberLessOne };
void AddNumberEntries(ComboModel& list, int first, int last, PartialFilter filter = PartialFilter::None);
// The entry that stands for every entry of the list: always with a negative key, else when
// the partial selection holds the key.
void AddAllEntry(ComboModel& list, int selectionKey);
// Language texts first..last.
void AddTextEntries(ComboModel& list, int first, int last);
// Value-list texts of an MMC (item_select) by text number, each entry carrying its number as
// its item data; an empty text still gives an entry unless skipBlank.
void AddItemTextEntries(ComboModel& list, int mmc, std::initializer_list<int> textIds, bool skipBlank = false);

// The common entry lists as an MMC's layOut (MmcProcs::layOut): language texts first..last
// and numbers first..last in the group selector.
using LayOutProc = std::function<void(SheetSurface& sheet, int mmc, int tenant)>;
LayOutProc TextEntries(int first, int last);
LayOutProc NumberEntries(int first, int last, PartialFilter filter = PartialFilter::None);

// MMC 105 and 722: the station numbers of the ports whose device kinds the MMC's first LineType
// row names, in text order; the key stations (MMC 722) keep only the ports of the partial
// selection and rebuild gKeyStationList. Without a LineType row the list stays empty (DbError).
void AddStationEntries(SheetSurface& sheet, int mmc, int tenant, bool keyStations = false);
// MMC 117 and 118: the station numbers of the ports whose status is 1 in the status table (611
// or 612).
void AddStatusPortEntries(SheetSurface& sheet, int statusTable, int tenant);
// MMC 723: the key sets of the reference database, and gKeySetList.
void AddKeySetEntries(SheetSurface& sheet);
// MMC 724: the number-plan group names, with their English names at the same index of cboSort.
void AddNumberPlanGroupEntries(SheetSurface& sheet);
// MMC 845: the wireless pages by gWirelessMode and gDbVersion.
void AddWirelessPageEntries(ComboModel& list);

} // namespace q40
