#pragma once
#include "platform/db/recordset.h"
#include "platform/grid/grid_model.h"
#include <QList>
#include <QString>
#include <memory>

namespace q40 {

// The table-724 records of the ports whose device is one of the kinds of the key's first
// applicable LineType row, in port order; null when no row applies. Database errors throw.
std::unique_ptr<db::Recordset> OpenPortsOfLineType(int key);

// The station number of the current table-724 record for the tenant (field tenant + 2),
// trimmed; empty when it is Null or blank.
QString StationNumberOfRecord(const db::Recordset& rs, int tenant);

// Lays out the port rows of a port-based sheet on grdForm of gActiveSheet, before its group's
// fill writes the values: one row per listed port (column 0 the port, column 1 its station
// number in the tenant), or for the keys 324, 601 and 603 one column per card or port. Which
// ports are listed follows the key's LineType row (the device kinds), table 724 (numbered
// ports of those kinds), the partial selection, and the key's own rule (card kinds, trunk
// type, pairs). The key is as a rule the MMC number; MMC 614 passes 6140 + its group index.
// Without an applicable LineType row the sheet keeps only its fixed rows. Any failure ends
// the layout quietly with the rows made so far.
void CheckDeviceOfMmc(int key, int tenant);

// The trunk line table (table 411): appends a row (column 0 the port, column 1 its station
// number) for each record whose line kind is one of `lines`, in the table's order, when the
// port has a station number in the tenant. The partial selection does not apply. MMC 414 and
// 416 add these rows after their own; MMC 437's rows are these alone. Database errors throw.
void AppendPortRowsOfLines(GridModel& grid, const QList<int>& lines, int tenant);

// The second port of a row of a pair sheet (MMC 425 to 427, 4251) as its layout found it: the
// port that follows the row's first port in the list, whatever its number. A row that was not
// laid out as a pair throws IndexError.
int SecondPortOfPairRow(const GridModel& grid, int row);

// Whether the country leaves the port's card out of the port lists: cards 50 and 51 with
// country id 1, cards 48 and 49 with any other.
bool IsCardLeftOutByCountry(int card);

} // namespace q40
