/*
 * Makes a file of an older version by copying a current one and taking away what that version did
 * not have. HoldingAt decides for each table whether it is dropped, cut to its first fields or
 * left whole. The version number is stamped in the same transaction as the cuts, so layout and
 * version change together.
 */
#include "convert/old_version_file.h"
#include "convert/version_layout.h"
#include "core/globals.h"
#include "core/version_text.h"
#include "platform/db/database.h"

#include <QFile>

namespace q40::convert {

namespace {

// The table cut to its first `count` fields, its rows kept.
void keepFirstFields(db::Database& file, const QString& name, int count)
{
    const db::TableDef def = file.tableDef(name);
    // A table that is already short enough is left untouched, not rebuilt.
    if (int(def.fields.size()) <= count)
        return;
    QStringList fields;
    for (int f = 0; f < count; ++f)
        fields << QLatin1Char('[') + def.fields[f].name + QLatin1Char(']');
    // SELECT INTO creates its target, so the full table first moves to another name; the cut one
    // can then take the original name, and the full one is dropped last.
    const QString whole = name + QStringLiteral("_whole");
    file.renameTable(name, whole);
    file.execute(QStringLiteral("SELECT %1 INTO [%2] FROM [%3]").arg(fields.join(QStringLiteral(", ")), name, whole));
    file.execute(QStringLiteral("DROP TABLE [%1]").arg(whole));
}

void requireKnownLayout(int version)
{
    if (!IsKnownLayout(version))
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("No layout of database version %1 is known (%2 to %3)")
                                                        .arg(VersionText(version), VersionText(kOldestKnownLayout),
                                                             VersionText(kProgramVersion)));
}

} // namespace

void CutToVersionLayout(db::Database& file, int version)
{
    requireKnownLayout(version);
    db::Transaction transaction(file);
    for (const QString& name : file.tableNames()) {
        const TableHolding at = HoldingAt(name, version);
        // Replaced tables go as well as absent ones, so the later step has to bring them in from
        // the template.
        if (at.holding == Holding::Absent || at.holding == Holding::Replaced)
            file.execute(QStringLiteral("DROP TABLE [%1]").arg(name));
        else if (at.holding == Holding::Fields)
            keepFirstFields(file, name, at.fields);
    }
    file.execute(QStringLiteral("UPDATE file_info SET db_version = ?"), {version});
    transaction.commit();
}

void WriteOldVersionFile(const QString& templatePath, const QString& target, int version, const QString& passcode)
{
    // Checked again here, ahead of CutToVersionLayout's own test, so that an unknown version does
    // not cost the caller an existing target file.
    requireKnownLayout(version);
    // QFile::copy does not overwrite, so an old target has to go first.
    if (QFile::exists(target) && !QFile::remove(target))
        throw db::DbError(db::DbErrorCode::CannotOpen, QStringLiteral("Cannot replace %1").arg(target));
    if (!QFile::copy(templatePath, target))
        throw db::DbError(db::DbErrorCode::CannotOpen, QStringLiteral("Cannot copy %1 to %2").arg(templatePath, target));
    // QFile::copy takes the permissions over too; a write-protected template would otherwise give
    // a copy that cannot be cut.
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    auto file = db::Database::open(target);
    CutToVersionLayout(*file, version);
    file->execute(QStringLiteral("UPDATE file_info SET passcode = ?"), {passcode});
}

} // namespace q40::convert
