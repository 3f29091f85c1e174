#include "convert/old_version_file.h"
#include "convert/conversion_steps.h"
#include "platform/db/database.h"

#include <QFile>
#include <set>

namespace q40::convert {

namespace {

// The table cut to its first `count` fields, its rows kept.
void keepFirstFields(db::Database& file, const QString& name, int count)
{
    const db::TableDef def = file.tableDef(name);
    if (int(def.fields.size()) <= count)
        return;
    QStringList fields;
    for (int f = 0; f < count; ++f)
        fields << QLatin1Char('[') + def.fields[f].name + QLatin1Char(']');
    const QString whole = name + QStringLiteral("_whole");
    file.renameTable(name, whole);
    file.execute(QStringLiteral("SELECT %1 INTO [%2] FROM [%3]").arg(fields.join(QStringLiteral(", ")), name, whole));
    file.execute(QStringLiteral("DROP TABLE [%1]").arg(whole));
}

} // namespace

void WriteOldVersionFile(const QString& templatePath, const QString& target, int version, const QString& passcode)
{
    if (QFile::exists(target) && !QFile::remove(target))
        throw db::DbError(db::DbErrorCode::CannotOpen, QStringLiteral("Cannot replace %1").arg(target));
    if (!QFile::copy(templatePath, target))
        throw db::DbError(db::DbErrorCode::CannotOpen, QStringLiteral("Cannot copy %1 to %2").arg(templatePath, target));
    QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);

    std::set<int> tables;
    for (const ConversionStep& step : ConversionSteps())
        for (const StepAction& action : step.actions)
            if (action.kind == ActionKind::Copy)
                tables.insert(action.table);

    auto file = db::Database::open(target);
    for (int table : tables) {
        const QString name = QString::number(table);
        if (!file->tableExists(name))
            continue;
        const int count = FieldCountAt(table, version);
        if (count == 0)
            file->execute(QStringLiteral("DROP TABLE [%1]").arg(name));
        else if (count > 0)
            keepFirstFields(*file, name, count);
    }
    file->execute(QStringLiteral("UPDATE file_info SET db_version = ?, passcode = ?"), {version, passcode});
}

} // namespace q40::convert
