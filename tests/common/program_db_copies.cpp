/*
 * Finds the built databases, copies them for a test and adds single rows to a copy.
 */
#include "common/program_db_copies.h"
#include <QFile>
#include "common/test_paths.h"

namespace q40::test {

QString programDbDir()
{
    return q40::test::programDir() + QStringLiteral("/DB_Q40");
}

bool CopyProgramDb(const QString& name, const QString& target)
{
    // QFile::copy does not overwrite, so an old target has to go first.
    QFile::remove(target);
    if (!QFile::copy(programDbDir() + QLatin1Char('/') + name, target))
        return false;
    // The copy takes over the permissions of its source, which may be read-only.
    return QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

void InsertRow(db::Database& db, const QString& table, const QStringList& fields, const QVariantList& values)
{
    QStringList marks;
    // One mark per value: three values give "?,?,?".
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, fields.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
               values);
}

} // namespace q40::test
