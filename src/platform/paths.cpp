/*
 * Builds the program's file locations from two roots, programDir and dataHome, each of which an
 * environment variable can replace. Paths under the program folder are only put together, while
 * asking for a data folder also creates it. Nothing is cached, so each call reads the environment
 * again.
 */
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace q40::paths {

namespace {

QString fromEnvironment(const char* name)
{
    // An unset and an empty variable are treated alike, and the empty result tells callers to use
    // their default.
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString() : QDir::cleanPath(QString::fromLocal8Bit(value));
}

QString ensured(const QString& dir)
{
    // mkpath also creates missing parent folders and accepts an existing one, so repeated calls do
    // no harm.
    QDir().mkpath(dir);
    return dir;
}

} // namespace

QString programDir()
{
    const QString overridden = fromEnvironment("Q40_PROGRAM_DIR");
    return overridden.isEmpty() ? QCoreApplication::applicationDirPath() : overridden;
}

QString dataHome()
{
    QString dir = fromEnvironment("Q40_DATA_HOME");
    if (dir.isEmpty()) {
        // The program's own folder under the XDG data location, whatever name the running
        // executable has.
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/q40admin");
    }
    return ensured(dir);
}

QString programDbDir() { return programDir() + QStringLiteral("/DB_Q40"); }
QString sheetInfoDbPath() { return programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb"); }
QString templateDbPath() { return programDbDir() + QStringLiteral("/init_Q40.mdb"); }

// The database paths below go through this function, so asking for one creates its folder but not
// the file.
QString dataDbDir() { return ensured(dataHome() + QStringLiteral("/DB_Q40")); }
QString linkDbPath() { return dataDbDir() + QStringLiteral("/LinkInfo_Q40.mdb"); }
QString workDbPath() { return dataDbDir() + QStringLiteral("/workdb_Q40.mdb"); }

QString userFilesDir() { return ensured(dataHome() + QStringLiteral("/DB_USER")); }

QString helpDir() { return programDir() + QStringLiteral("/help"); }

} // namespace q40::paths
