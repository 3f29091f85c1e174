#pragma once
#include <vector>

namespace q40::db { class Database; }

// The first action of the conversion to V4.10: every stored port of the file is renumbered for
// the virtual cabinet (port_mapping.h), the records of removed ports are deleted from the
// tables keyed by port, and the device codes of 724 and the device codes and card positions
// of 8061 are set anew from the port ranges of the reference database.
namespace q40::convert {

class ConversionLog;

// A value that holds a port only where the kind stored beside it names a station (the
// destinations of 732 and 733): the positions of the value and of its kind.
struct KindedPort {
    int value;
    int kind;
};

// Where a table keeps ports: the positions that always hold one, the values that hold one where
// their kind names a station (`keepsStation` tells which kinds do), and whether the records of
// removed ports go (exactly the tables whose position 0 is a port). Table 709 keeps one port as
// text in the record of entry 200 (`textPortOfEntry200`).
struct PortFields {
    std::vector<int> positions;
    bool deleteRemoved = false;
    bool textPortOfEntry200 = false;
    std::vector<KindedPort> kinded;
    bool (*keepsStation)(int kind) = nullptr;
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
