// Opening a configuration file a customer sends: the check of its header and version, then the
// system options and the card map that every session reads first.
#include "fuzz_targets.h"
#include "core/globals.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/db/text_compare.h"
#include "platform/paths.h"
#include "shell/config_file.h"
#include "core/system_options.h"
#include "sheet/card_config.h"

#include <QDir>
#include <QFile>
#include <sqlite3.h>

namespace q40::fuzz {

namespace {

// The tables the check and the first reads touch; a seed keeps the rows of these only, so that it
// is small. It keeps every table, empty: the check refuses a file without its version's layout.
constexpr const char* kSeedTables[] = {"file_info", "20000", "727", "860", "806", "8061"};

bool keepInSeed(const QString& table)
{
    for (const char* kept : kSeedTables)
        if (table == QLatin1String(kept))
            return true;
    return false;
}

// A new file: a copy of the template with its passcode, rows in the tables above only, at the
// smallest page size.
QByteArray smallConfiguration()
{
    const QString path = QDir(ScratchFolder()).filePath(QStringLiteral("seed.QVM"));
    QFile::remove(path);
    QFile::copy(paths::templateDbPath(), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK) {
        db::registerTextCollation(db);  // the text columns are declared with it
        QStringList emptied;
        sqlite3_stmt* tables = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr);
        while (tables && sqlite3_step(tables) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(tables, 0)));
            if (!keepInSeed(name))
                emptied.append(name);
        }
        sqlite3_finalize(tables);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const QString& name : emptied)
            sqlite3_exec(db, QStringLiteral("DELETE FROM \"%1\"").arg(name).toUtf8().constData(), nullptr, nullptr, nullptr);
        // A file the program made has its passcode; the template has none.
        sqlite3_exec(db, "UPDATE file_info SET passcode = '1234', country = 'Germany'", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "PRAGMA page_size = 512; VACUUM", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int FuzzConfigOpen(const std::uint8_t* data, std::size_t size)
{
    InitOnce();
    Answers().clear();
    const QString path = QDir(ScratchFolder()).filePath(QStringLiteral("open.QVM"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    gDbConfig.reset();
    gOnLine = false;
    gTransferMode = 0;
    gFilePath = path;
    if (SystemValidCheck() == kCheckPassed) {
        GetSystemOptions();
        Init_CardConfig();
    }
    gDbConfig.reset();
    return 0;
}

void WriteConfigSeeds(const QString& folder)
{
    WriteSeed(folder, QStringLiteral("small.QVM"), smallConfiguration());
}

} // namespace q40::fuzz
