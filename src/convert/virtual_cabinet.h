#pragma once
#include <vector>

namespace q40::db { class Database; }

// The first action of the conversion to V4.10: every stored port of the file is renumbered for
// the virtual cabinet (port_mapping.h), the records of removed ports are deleted from the
// tables keyed by port, and the device codes of 724 and the device codes and card positions
// of 8061 are set anew from the port ranges of the reference database.
namespace q40::convert {

class ConversionLog;

// Where a table keeps ports: the field positions, and whether the records of removed ports go
// (exactly the tables whose position 0 is a port). Table 709 keeps one port as text in the
// record of entry 200 (`textPortOfEntry200`). In a table of destinations (732) the positions
// hold a port only in the records whose field `kindPosition` names a kind that keeps a station.
struct PortFields {
    std::vector<int> positions;
    bool deleteRemoved = false;
    bool textPortOfEntry200 = false;
    int kindPosition = -1;
};

// The port fields of `table`; nullptr for a table that holds no ports.
const PortFields* PortFieldsOf(int table);
// Every table that holds ports, in ascending order.
std::vector<int> TablesWithPorts();

// Renumbers the file (the scratch copy of the conversion) in place, table by table in the
// file's order, moving the busy box's progress once per numeric table with records. Throws on
// the first failure.
void ConvertToVirtualCabinet(db::Database& file, ConversionLog& log);

} // namespace q40::convert
