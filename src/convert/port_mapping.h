#pragma once
#include <QVariant>
#include <array>
#include <cstdint>

namespace q40::db { class Database; }

// The port numbering of the virtual cabinet: every old port 0..1079 of a file before V4.10 gets
// its new number, or is removed (-1). Fixed ranges move by a fixed offset; the virtual-extension
// ports (242-303) and the IP ports (304-423) are placed by their type from tables 822 and 844,
// in the order of their old numbers, as long as their kind has places left.
namespace q40::convert {

class ConversionLog;

constexpr int kOldPortCount = 1080;
constexpr int kRemovedPort = -1;
using PortMapTable = std::array<std::int16_t, kOldPortCount>;

// The mapping last built; read by MapPortNo.
const PortMapTable& PortMap();

// Builds PortMap from tables 822 (PORT_TYPE) and 844 (ZEF_TYPE) of `file` and writes the
// mapping block to the log. A missing table or field throws db::DbError before anything is
// renumbered.
void MakePortMappingTable(db::Database& file, ConversionLog& log);

// The value to store in place of a port field's value: Null and texts stay; a number 0..1079
// takes its new port (-1 for a removed one); any other number stays as it is.
QVariant MapPortNo(const QVariant& value);

// The mapping for the given types of the old ports 242..303 (PORT_TYPE of 822) and 304..423
// (ZEF_TYPE of 844); Null where a port has no record.
PortMapTable BuildPortMap(const std::array<QVariant, kOldPortCount>& portType);

} // namespace q40::convert
