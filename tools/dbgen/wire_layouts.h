#pragma once
#include "dbgen/catalogue.h"
#include "dbgen/problems.h"
#include <vector>

namespace q40::dbgen {

struct DataSet;

// The record layout of a configuration table on the link, as the catalogue's wire widths
// give it: n fields in table order, each taking its width, L bytes in all.
struct WireLayout {
    int fieldCount = 0;        // n
    int recordLength = 0;      // L, the sum of the widths
    std::vector<int> widths;   // one per field
};
WireLayout wireLayoutOf(const TableSchema& table);

// The columns of db_info that the generator fills (position 0, 1, 2, 3, then 4 + j).
inline QString wireItemColumn() { return QStringLiteral("msg_id"); }
inline QString wireTableColumn() { return QStringLiteral("table"); }
inline QString wireCountColumn() { return QStringLiteral("field_count"); }
inline QString wireLengthColumn() { return QStringLiteral("record_length"); }
inline QString wireWidthColumn(int j) { return QStringLiteral("width%1").arg(j); }

// For every configuration table that names wire items (item= in the catalogue), appends one
// db_info row per item after the rows written by hand, so that the link reads the layout
// the template's table has. The hand-written rows come first: they are the variants for
// particular versions or countries, and the link takes the first row that applies.
void addWireLayoutRows(DataSet& data, Problems& problems);

} // namespace q40::dbgen
