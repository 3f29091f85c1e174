/*
 * Turns loaded tables and rows into two database files. writeDatabases builds both under temporary
 * names through build, which clears a leftover file, calls writeDatabase and turns its exceptions
 * into problem entries. The renames to the final names start only after both builds have
 * succeeded, so a failed build leaves the earlier databases untouched. writeDatabase reports by
 * throwing and leaves the removal of a partial file to its caller.
 */
#include "dbgen/db_writer.h"
#include "platform/db/database.h"
#include <QDir>
#include <QFile>
#include <filesystem>

namespace q40::dbgen {

void writeDatabase(const DatabaseContent& content, const QString& path)
{
    std::unique_ptr<db::Database> database = db::Database::create(path);
    db::Transaction transaction(*database);
    for (const TableRows& table : content.tables) {
        database->createTable(table.schema.tableDef());
        // The table itself has been created by now, so one without rows still exists in the file.
        if (table.rows.empty())
            continue;
        // Values are set by index below, so the selected fields must come in the order of
        // Row::values.
        std::unique_ptr<db::Recordset> rs = database->openRecordset(QStringLiteral("SELECT * FROM ") + table.schema.name);
        for (const Row& row : table.rows) {
            rs->addNew();
            // Every field is set, Null included: a Null given on purpose must not become the
            // field's default.
            for (size_t i = 0; i < row.values.size(); ++i)
                rs->setField(int(i), row.values[i]);
            rs->update();
        }
        rs->close();
    }
    transaction.commit();
    database->close();
}

namespace {

// A missing file counts as success; only an existing one that cannot be deleted is a problem.
bool removeIfPresent(const QString& path, Problems& problems)
{
    if (QFile::exists(path) && !QFile::remove(path)) {
        problems.add(path, QStringLiteral("cannot remove the old file"));
        return false;
    }
    return true;
}

bool build(const DatabaseContent& content, const QString& path, Problems& problems)
{
    if (!removeIfPresent(path, problems))
        return false;
    try {
        writeDatabase(content, path);
        return true;
    } catch (const db::DbError& e) {
        problems.add(path, QStringLiteral("database layer: %1").arg(e.message()));
    } catch (const std::exception& e) {
        problems.add(path, QString::fromLocal8Bit(e.what()));
    }
    // Reached only after an exception; unwinding has already destroyed the Database object, so the
    // partial file can go.
    QFile::remove(path);
    return false;
}

} // namespace

bool writeDatabases(const DataSet& data, const QString& folder, Problems& problems)
{
    if (!QDir().mkpath(folder)) {
        problems.add(folder, QStringLiteral("cannot create the output folder"));
        return false;
    }
    const QDir out(folder);
    const QString reference = out.filePath(referenceFileName());
    const QString templ = out.filePath(templateFileName());
    const QString referenceTemp = reference + QStringLiteral(".tmp");
    const QString templTemp = templ + QStringLiteral(".tmp");

    // The reference may be complete when the template fails, so both temporary names are cleared.
    if (!build(data.reference, referenceTemp, problems) || !build(data.templ, templTemp, problems)) {
        QFile::remove(referenceTemp);
        QFile::remove(templTemp);
        return false;
    }
    // rename() replaces an existing file in one step, so a reader sees the old or the new file.
    std::error_code error;
    std::filesystem::rename(referenceTemp.toStdString(), reference.toStdString(), error);
    if (!error)
        std::filesystem::rename(templTemp.toStdString(), templ.toStdString(), error);
    if (error) {
        problems.add(folder, QStringLiteral("cannot move the new databases into place: %1").arg(QString::fromStdString(error.message())));
        QFile::remove(referenceTemp);
        QFile::remove(templTemp);
        return false;
    }
    return true;
}

} // namespace q40::dbgen
