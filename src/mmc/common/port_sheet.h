#pragma once
#include "mmc/common/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The engines of the per-port sheets: rows laid out per port, each row matched to the port's
// record, columns declared as (column, field, cell kind); keyed-edit and list-rewrite saves.
namespace q40 {

// The port of a data row: the number at the start of column 0 (0 when it holds none).
int PortOfRow(const GridModel& grid, int row);
// Moves the table to the first record of the port; false (and the cursor where it was) when the
// port has none.
bool FindPortRecord(db::Recordset& table, int port, const QString& keyField = QStringLiteral("port_no"));

// One sheet column shown from one field.
//   Option: a value-list code shown as the text of base + code (Null and 255 show the base text);
//           an emptied or unknown text stores 255 less the base unless the column names emptyCode.
//   Station: a port shown as the station's number in the sheet's tenant (-1 none).
//   Text: a text, trimmed.
//   Number: a byte shown as stored + base (Null and 255 show an empty cell); an emptied cell
//           stores emptyCode (255 unless named), a text that is no number 255.
enum class CellKind { Option, Station, Text, Number };
struct PortColumn {
    int col;
    int field;
    CellKind kind;
    int base = 0;                    // option cells: the text-number base; number cells: the offset shown
    std::optional<int> emptyCode;    // option and number cells: what an emptied cell stores
};

// Lays out the port rows (CheckDeviceOfMmc) and hands every row to `fillRow` with the port's
// record current, or with null when the port has none.
void FillPortRows(MmcContext& context, const std::function<void(int row, db::Recordset* record)>& fillRow);
// Fills the declared columns of a row from a record; without a record an option cell shows its
// base text and every other cell stays empty.
void FillPortColumns(MmcContext& context, int row, db::Recordset* record, const std::vector<PortColumn>& columns);

// Keyed edit: for every data row, edits the port's record (adds one keyed by the port when
// missing), lets `writeRow` set its fields and writes it. Every row is written, changed or not.
// A value that does not fit its field throws, and the dispatcher rolls the save back.
void SaveKeyedRows(MmcContext& context, const std::function<void(int row, db::Recordset& record)>& writeRow);
// Sets the declared columns' fields of a record from a row.
void SavePortColumns(MmcContext& context, int row, db::Recordset& record, const std::vector<PortColumn>& columns);

// The declared sheet: fill and save of its columns, for registration.
MmcProcs PortColumnsProcs(std::vector<PortColumn> columns);

// List rewrite: deletes every record of the owning port and adds one per data row, written by
// `writeRow` (field 0 is set to the port first). Runs inside the dispatcher's transaction, so
// a failing row leaves the old list in place. A port of -1 deletes and writes nothing.
void RewritePortList(MmcContext& context, int port, const std::function<void(int row, db::Recordset& record)>& writeRow);

} // namespace q40
