#pragma once
#include "mmc/common/cell_presets.h"
#include "mmc/common/leading_numbers.h"
#include "mmcapi/mmc_description.h"
#include "mmc/common/option_cells.h"
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

// The cells of the trunk sheets (MMC 400-499 and 4251): presets of the declared cell
// (field_cells.h) beside the common ones of cell_presets.h (StationCell, TextCell, NumberCell,
// whose numbers the trunk sheets read by their leading digits). A sheet declares its columns as
// placed presets; the port-row engine of trunk_rows.h walks them.
namespace q40 {

// Code cell: the value-list text of base + code, a code without a text an empty cell; not set
// shows the base text unless `notSet` says otherwise. A text back gives its code within the ten
// texts from the base when one of them is that text, else its text number less the base (255
// less the base when no text matches); an emptied cell stores `emptyStores` when it names a
// value.
FieldCell CodeCell(int base = 0, QVariant emptyStores = {}, std::optional<NotSetShows> notSet = {});
// Plain number cell: the stored number as it is (255 included), Null as "0"; back the number
// the text starts with, an emptied cell 0. A number the field cannot hold fails the save.
FieldCell PlainNumberCell();
// Port-or-digits cell (16-bit): PortOrDigitsText shows a value (a port with a station number in
// the tenant as that number, any other value as its packed digits). Back: an emptied cell stores
// -1, an unchanged cell its stored value, any other text PortOrDigitsWordOf; a text that cannot
// be stored refuses the save.
FieldCell PortOrDigitsCell();

// The same cell in columns firstCol to lastCol, column c from field c - 1.
std::vector<FieldCell> ColumnsFrom(int firstCol, int lastCol, const FieldCell& cell);
// The same in every value column from FixedCols to Cols - 1.
std::vector<FieldCell> EveryValueColumn(const GridModel& grid, const FieldCell& cell);

} // namespace q40
