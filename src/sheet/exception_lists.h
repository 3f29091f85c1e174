#pragma once
#include "platform/grid/combo_model.h"
#include "mmcapi/sheet_surface.h"
#include <functional>
#include <initializer_list>

// The group-selector entries that some sheets take from the reference or the configuration
// database instead of their sheet_draw row: numbered pages, language texts, value-list texts and
// stations. Each adds to the list as it goes; a database error ends it with the entries added so
// far.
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

// The station numbers of the ports whose device kinds the MMC's first LineType row names, in
// text order (through cboSort); with partialSelectionOnly, only the ports of the partial
// selection. Without a LineType row the list stays empty (DbError).
void AddStationEntries(SheetSurface& sheet, int mmc, int tenant, bool partialSelectionOnly = false);

} // namespace q40
