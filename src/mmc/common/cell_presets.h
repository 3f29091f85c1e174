#pragma once
#include "mmc/common/field_cells.h"
#include <QVariant>
#include <optional>

// Presets of the declared cell (field_cells.h) that the per-port sheets use again and again. A
// preset says how a cell shows and reads its field; At places it in a column (or row) and on a
// field. A sheet declares its columns as a list of placed presets.
namespace q40 {

// The preset placed: shown in column (list sheets) or row (item sheets) `at`, from `field`.
FieldCell At(int at, int field, FieldCell cell);
// The cell used (filled and saved) only from database version `version` on, or only before it.
FieldCell UsedFrom(int version, FieldCell cell);
FieldCell UsedBefore(int version, FieldCell cell);
// The cell filled whenever it applies, but saved only from database version `version` on.
FieldCell SavedFrom(int version, FieldCell cell);

// An option: the value-list text of base + code. Not set (Null, 255) shows the base text unless
// `notSet` says otherwise; an emptied cell or a text the list does not hold stores 255 less the
// base, an emptied cell `emptyStores` when it names a value.
FieldCell OptionCell(int base = 0, QVariant emptyStores = {}, std::optional<NotSetShows> notSet = {});
// A station: a port shown as its station number in the sheet's tenant (-1 none, port 2000 the
// all-stations text, which reads back as 2000).
FieldCell StationCell();
// The same, read back from a station number only: the all-stations text stores -1.
FieldCell StationNumberCell();
// A text, shown and stored trimmed; an emptied cell stores the empty text.
FieldCell TextCell();
// A byte number shown as stored + `shownOffset`; not set (Null, 255) shows `notSet`. An emptied
// cell stores `emptyStores`, any other text the number it starts with (`reading`) less the offset.
FieldCell NumberCell(int shownOffset, NotSetShows notSet, QVariant emptyStores = 255,
                     NumberReading reading = NumberReading::LeadingDigits);

} // namespace q40
