#pragma once
#include <QList>
#include "mmc/400/trunk_cells.h"
#include "mmcapi/mmc_registry.h"
#include <functional>
#include <vector>

// The port rows of the trunk sheets: one row per port (or per pair of ports), each matched to
// the port's record of the MMC's table by port_no, the declared columns filled from it and
// written back by a keyed edit (a record is added for a port that has none).
namespace q40 {

// Lays out the port rows of the sheet with CheckDeviceOfMmc under `key` (the MMC as a rule).
void LayOutTrunkRows(MmcContext& context, int key);
// Lays out the rows of the MMC, then fills each data row's columns from the port's record, or
// with the columns' no-record texts.
void FillTrunkColumns(MmcContext& context, const std::vector<FieldCell>& columns);
// The same on rows already laid out. `more`, when given, fills what the columns do not (the
// row's record, or null for a port without one).
using TrunkRowExtra = std::function<void(int row, db::Recordset* record)>;
void FillTrunkRowColumns(MmcContext& context, const std::vector<FieldCell>& columns, const TrunkRowExtra& more = {});
// Sets the column's field of the record from the row's cell (StoreFieldCell). A text the cell
// cannot convert, or a value the field cannot hold, refuses the save naming the cell
// (SaveRefusal).
void StoreTrunkCell(MmcContext& context, db::Recordset& record, int row, const FieldCell& column);
// Stores every column of the row that is saved at the database version (FieldCellSaved).
void StoreTrunkColumns(MmcContext& context, db::Recordset& record, int row, const std::vector<FieldCell>& columns);

// Keyed edit of every data row from `firstRow` (FixedRows when -1): the declared columns' fields
// of the port's record. A value that does not fit its field throws: the save fails as a whole.
// `more`, when given, writes what the columns do not into the row's record.
void SaveTrunkColumns(MmcContext& context, const std::vector<FieldCell>& columns, int firstRow = -1,
                      const std::function<void(int row, db::Recordset& record)>& more = {});

// Keyed edit of every data row of a pair sheet: the row's record values go into the records of
// both ports of the pair, the first port (column 0) and the row's own second port, which need
// not be the first port + 1. `writeRow` sets the fields of one record.
void SaveKeyedPairRows(MmcContext& context, const std::function<void(int row, db::Recordset& record)>& writeRow);

// The port rows of the pair sheets (MMC 425 to 427, 4251; MmcProcs::listPorts): ports in
// pairs, listed when either of the two is numbered; a last port without a partner is left out.
// The row keeps its second port (the next port of the list, which need not be the first port
// + 1) for the save (SecondPortOfPairRow).
void ListPortPairs(GridModel& grid, db::Recordset& ports, int tenant);
// The second port of a row of a pair sheet as ListPortPairs found it: the port that follows the
// row's first port in the list, whatever its number. A row that was not laid out as a pair
// throws IndexError.
int SecondPortOfPairRow(const GridModel& grid, int row);

// The trunk line table (table 411): appends a row (column 0 the port, column 1 its station
// number) for each record whose line kind is one of `lines`, in the table's order, when the
// port has a station number in the tenant. The partial selection does not apply. MMC 414 and
// 416 add these rows after their own; MMC 437's rows are these alone. Database errors throw.
void AppendPortRowsOfLines(GridModel& grid, const QList<int>& lines, int tenant);

// A declared per-port sheet. `columnsOf` gives the columns once the rows are laid out (sheets
// whose every value column is one field take them from the grid's width).
MmcProcs TrunkPortSheet(std::function<std::vector<FieldCell>(const GridModel&)> columnsOf);
MmcProcs TrunkPortSheet(std::vector<FieldCell> columns);

} // namespace q40
