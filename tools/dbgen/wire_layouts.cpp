/*
 * Derives the record layout of each configuration table that names wire items and appends it to
 * db_info, one row per item. The layout is computed once per table and shared by its rows.
 * Failures go to the problems list, so one run can report several tables.
 */
#include "dbgen/wire_layouts.h"
#include "dbgen/data_set.h"

namespace q40::dbgen {

WireLayout wireLayoutOf(const TableSchema& table)
{
    WireLayout layout;
    for (const FieldSchema& f : table.fields) {
        // A negative width counts as 0 but keeps its place, so widths[j] still belongs to field j:
        // widths 2, -1, 4 give three fields and a length of 6.
        const int w = std::max(f.wireWidth, 0);
        layout.widths.push_back(w);
        layout.recordLength += w;
    }
    layout.fieldCount = int(layout.widths.size());
    return layout;
}

void addWireLayoutRows(DataSet& data, Problems& problems)
{
    TableRows* dbInfo = data.reference.table(QStringLiteral("db_info"));
    for (const TableSchema& table : data.templ.catalogue.tables()) {
        if (table.items.empty())
            continue;
        // Checked only once a table names items, so a catalogue that needs no db_info passes
        // without it; returning reports the lack once, not per table.
        if (!dbInfo) {
            problems.add(table.origin, QStringLiteral("table %1 names wire items, but the reference catalogue has no db_info").arg(table.name));
            return;
        }
        bool numeric = false;
        const int tableNumber = table.name.toInt(&numeric);
        if (!numeric) {
            problems.add(table.origin, QStringLiteral("table %1 names wire items, but only tables named by a number can be carried").arg(table.name));
            continue;
        }
        const WireLayout layout = wireLayoutOf(table);
        if (layout.recordLength > 255)
            problems.add(table.origin, QStringLiteral("table %1: a record of %2 bytes is longer than the 255 bytes an upload can carry")
                                           .arg(table.name)
                                           .arg(layout.recordLength));
        const TableSchema& schema = dbInfo->schema;
        for (int item : table.items) {
            Row row;
            row.origin = table.origin;
            // The defaults give the row one value per schema field, in schema order, which set
            // relies on when it indexes by fieldIndex.
            for (const FieldSchema& f : schema.fields)
                row.values.push_back(f.def.defaultValue);
            auto set = [&](const QString& column, int value) {
                const int i = schema.fieldIndex(column);
                if (i < 0)
                    problems.add(schema.origin, QStringLiteral("db_info has no field %1 for the layout of table %2").arg(column, table.name));
                else
                    row.values[size_t(i)] = value;
            };
            set(wireItemColumn(), item);
            set(wireTableColumn(), tableNumber);
            set(wireCountColumn(), layout.fieldCount);
            set(wireLengthColumn(), layout.recordLength);
            for (int j = 0; j < layout.fieldCount; ++j)
                set(wireWidthColumn(j), layout.widths[size_t(j)]);
            dbInfo->rows.push_back(std::move(row));
        }
    }
}

} // namespace q40::dbgen
