#pragma once
#include "platform/db/recordset.h"
#include "platform/grid/grid_model.h"
#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace q40 {

// The table-724 records of the ports whose device is one of the kinds of the key's first
// applicable LineType row, in port order; null when no row applies. Database errors throw.
std::unique_ptr<db::Recordset> OpenPortsOfLineType(int key);

// The station number of the current table-724 record for the tenant (tenant1_no or tenant2_no),
// trimmed; empty when it is Null or blank.
QString StationNumberOfRecord(const db::Recordset& rs, int tenant);

// Lays out the port rows of a port-based sheet on grdForm of gActiveSheet, before its group's
// fill writes the values: the records of the ports whose device is of the kinds of the key's
// LineType row (table 724, in port order) go to the listPorts of the key's description, by
// default one row per numbered port of the partial selection on a card the country keeps
// (column 0 the port, column 1 its station number in the tenant). A description with
// portColumns lists columns instead. The key is as a rule the MMC number; MMC 614 passes 6140 +
// its group index. Without an applicable LineType row the sheet keeps only its fixed rows. Any
// failure ends the layout quietly with the rows made so far.
void CheckDeviceOfMmc(int key, int tenant);

// ---- for the MMCs' own port lists (MmcProcs::listPorts)
// Appends a row (column 0 the port, column 1 its station number), or a column (row 0 and 1);
// the new row or column.
int AppendPortRow(GridModel& grid, const QString& port, const QString& number);
int AppendPortColumn(GridModel& grid, const QString& port, const QString& number);
// One row per numbered port of the partial selection, on a card the country keeps, at the
// data row height: the list of a sheet that names no other.
void ListNumberedPorts(GridModel& grid, db::Recordset& ports, int tenant);
// The same on the cards that `listed` accepts; the rows keep their height.
void ListNumberedPortsOnCards(GridModel& grid, db::Recordset& ports, int tenant, const std::function<bool(int card)>& listed);
// ListNumberedPortsOnCards as an MMC's listPorts.
using PortLister = std::function<void(GridModel& grid, db::Recordset& ports, int tenant)>;
PortLister PortsOnCards(std::function<bool(int card)> listed);
// One centred column per numbered port of the partial selection; row 0 keeps the port for the
// fill but is not shown.
void ListNumberedPortColumns(GridModel& grid, db::Recordset& ports, int tenant);

// Whether the country leaves the port's card out of the port lists: cards 50 and 51 with
// country id 1, cards 48 and 49 with any other.
bool IsCardLeftOutByCountry(int card);

} // namespace q40
