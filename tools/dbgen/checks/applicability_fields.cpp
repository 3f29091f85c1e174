/*
 * Checks the text form of the three applicability columns in each reference row, before their
 * meaning is compared. Tables that lack one of the columns are passed over. The country and System
 * flags share one helper, and the version range is compared only once its ten digits are known to
 * be well formed.
 */
#include "dbgen/checks/checks.h"
#include "dbgen/conventions.h"
#include <QRegularExpression>

namespace q40::dbgen {

namespace {

void checkFlags(const RowRef& row, const QString& field, const QString& table, Problems& problems)
{
    static const QRegularExpression flags(QStringLiteral("^[01]+$"));
    const QString value = row.text(field);
    if (value != value.trimmed())
        problems.add(row.origin(), QStringLiteral("%1.%2 '%3' has blanks around it (some readers do not trim)").arg(table, field, value));
    // Matched without the outer blanks, so these are reported once and not also as bad flags. An
    // empty value fails.
    if (!flags.match(value.trimmed()).hasMatch())
        problems.add(row.origin(), QStringLiteral("%1.%2 '%3' must be a string of 0 and 1 flags").arg(table, field, value));
}

} // namespace

void checkApplicabilityFields(const DataSet& data, Problems& problems)
{
    static const QRegularExpression tenDigits(QStringLiteral("^[0-9]{10}$"));
    for (const TableRows& table : data.reference.tables) {
        if (!table.schema.hasApplicability())
            continue;
        for (const Row& r : table.rows) {
            const RowRef row(table.schema, r);
            checkFlags(row, countryField(), table.schema.name, problems);
            checkFlags(row, systemField(), table.schema.name, problems);
            const QString version = row.text(versionField());
            if (!tenDigits.match(version).hasMatch()) {
                problems.add(row.origin(), QStringLiteral("%1.Version '%2' must be ten digits: first and last version, five digits each")
                                               .arg(table.schema.name, version));
                // applicability() is not asked for a range when the digits are malformed.
                continue;
            }
            const Applicability a = row.applicability();
            // Equal ends pass: a row may apply to a single version.
            if (a.firstVersion > a.lastVersion)
                problems.add(row.origin(), QStringLiteral("%1.Version '%2' ends before it begins").arg(table.schema.name, version));
        }
    }
}

} // namespace q40::dbgen
