/*
 * Compares the field names compiled into the program with the catalogues of a loaded data set, in
 * both directions. checkFieldNames first looks up each compiled name and compares its position and
 * first version, remembering which fields were named. It then walks both catalogues and reports
 * the fields that were not remembered, so the first pass must be finished before the second
 * starts.
 */
#include "dbgen/program_field_names.h"
#include "dbgen/field_names.h"
#include <QSet>

namespace q40::dbgen {

namespace {

// The entries are expanded from the generated list at compile time, so they stay as they were at
// the build even when the data folder changes later.
const NamedField kProgramFieldNames[] = {
#include "data/field_position_list.inc"
};

// The template's catalogue is asked first, so its table wins when both catalogues have the name.
const TableSchema* findTable(const DataSet& data, const QString& name)
{
    const TableSchema* table = data.templ.catalogue.find(name);
    return table ? table : data.reference.catalogue.find(name);
}

QString spelled(const NamedField& named)
{
    return tableNamespace(QString::fromUtf8(named.table)) + QStringLiteral("::") + fieldIdentifier(QString::fromUtf8(named.field));
}

} // namespace

std::span<const NamedField> programFieldNames()
{
    return kProgramFieldNames;
}

void checkFieldNames(const DataSet& data, std::span<const NamedField> names, Problems& problems)
{
    QSet<QString> named;
    for (const NamedField& n : names) {
        const QString where = QStringLiteral("field names");
        const TableSchema* table = findTable(data, QString::fromUtf8(n.table));
        if (!table) {
            problems.add(where, QStringLiteral("%1 names a table the catalogue lacks").arg(spelled(n)));
            continue;
        }
        // Recorded before the field is checked, so a field at the wrong position is not reported a
        // second time as unnamed. The key takes the table name from the catalogue and the field
        // name in lower case: field Addr of table Port becomes "Port.addr", the same form the
        // second pass builds.
        named.insert(table->name + QLatin1Char('.') + QString::fromUtf8(n.field).toLower());
        const int at = table->fieldIndex(QString::fromUtf8(n.field));
        // The tests form one chain, so a name yields at most one problem, and the version is
        // compared only once the position agrees.
        if (at < 0)
            problems.add(table->origin, QStringLiteral("%1 names a field table %2 lacks").arg(spelled(n), table->name));
        else if (at != n.position)
            problems.add(table->fields[size_t(at)].origin, QStringLiteral("%1 is position %2 in the program, %3 in table %4")
                                                               .arg(spelled(n))
                                                               .arg(n.position)
                                                               .arg(at)
                                                               .arg(table->name));
        else if (table->fields[size_t(at)].since != n.since)
            problems.add(table->fields[size_t(at)].origin, QStringLiteral("%1 holds its meaning from version %2 in the program, %3 in the catalogue")
                                                               .arg(spelled(n))
                                                               .arg(n.since)
                                                               .arg(table->fields[size_t(at)].since));
    }
    for (const Catalogue* catalogue : {&data.templ.catalogue, &data.reference.catalogue})
        for (const TableSchema& table : catalogue->tables())
            for (const FieldSchema& field : table.fields)
                if (!named.contains(table.name + QLatin1Char('.') + field.def.name.toLower()))
                    problems.add(field.origin, QStringLiteral("field %1 of table %2 has no name in the program (rebuild it)")
                                                   .arg(field.def.name, table.name));
}

} // namespace q40::dbgen
