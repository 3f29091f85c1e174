#pragma once
#include "mmc/common/field_cells.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The engines of the per-port sheets: rows laid out per port, each row matched to the port's
// record, columns declared as placed cell presets (cell_presets.h); keyed-edit and list-rewrite
// saves.
namespace q40 {

// The port of a data row: the number at the start of column 0 (0 when it holds none).
int PortOfRow(const GridModel& grid, int row);
// Moves the table to the first record of the port; false (and the cursor where it was) when the
// port has none.
bool FindPortRecord(db::Recordset& table, int port, const QString& keyField = QStringLiteral("port_no"));
// Keyed edit of one port: edits the port's record, or adds one with the port in its first field
// (the key field of every port-keyed table); `write` sets the value fields.
void WritePortRecord(db::Recordset& table, int port, const RecordWrite& write,
                     const QString& keyField = QStringLiteral("port_no"));

// Lays out the port rows (CheckDeviceOfMmc) and hands every row to `fillRow` with the port's
// record current, or with null when the port has none.
void FillPortRows(MmcContext& context, const std::function<void(int row, db::Recordset* record)>& fillRow);

// Keyed edit: for every data row, edits the port's record (adds one keyed by the port when
// missing), lets `writeRow` set its fields and writes it. Every row is written, changed or not.
// A value that does not fit its field throws, and the dispatcher rolls the save back.
void SaveKeyedRows(MmcContext& context, const std::function<void(int row, db::Recordset& record)>& writeRow);

// The declared sheet: its columns filled from the ports' records (FillRowCells) and saved by a
// keyed edit (StoreRowCells), for registration.
MmcProcs PortColumnsProcs(std::vector<FieldCell> columns);

// List rewrite: deletes every record of the owning port and adds one per data row, written by
// `writeRow` (field 0 is set to the port first). Runs inside the dispatcher's transaction, so
// a failing row leaves the old list in place. A port of -1 deletes and writes nothing.
void RewritePortList(MmcContext& context, int port, const std::function<void(int row, db::Recordset& record)>& writeRow);

} // namespace q40
