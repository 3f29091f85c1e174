/*
 * Builds the workbooks the import tests read and provides a reader program that hangs, for tests
 * that must end one. A sheet description goes as JSON through a temporary file to a Python script,
 * and success needs both its normal exit and an output file. The hanging reader is a shell script
 * that leaves its process id in a file, which `ran()` and `pid()` look up and `ProcessExists` can
 * then check.
 */
#include "import/workbook_fixture.h"
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>
#include <cerrno>
#include <signal.h>
#include "common/test_paths.h"

namespace q40::test {

bool WriteWorkbook(const QString& path, const QJsonArray& sheets, QString* error)
{
    QTemporaryFile spec;
    if (!spec.open()) {
        if (error)
            *error = QStringLiteral("no temporary file");
        return false;
    }
    spec.write(QJsonDocument(sheets).toJson());
    // The script opens the file by name in another process, so buffered bytes must reach it before
    // the start.
    spec.flush();
    // The distribution's interpreter, where python3-xlwt is installed.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    QProcess process;
    process.start(python, {(q40::test::sourceDir() + QStringLiteral("/tests/import/make_workbook.py")), path, spec.fileName()});
    // A failed start or a run of over 60 seconds makes the wait return false, and the exit code
    // counts only after a normal exit.
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromUtf8(process.readAllStandardError());
    return ok && QFile::exists(path);
}

HangingReader::HangingReader(const QString& folder)
    : program_(folder + QStringLiteral("/hanging_reader.sh")), pidFile_(folder + QStringLiteral("/hanging_reader.pid"))
{
    // The id is written under a `.part` name and then renamed, so a pid file that exists is
    // complete.
    QFile script(program_);
    if (script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // exec keeps the process id: the sleep is the reader that must be ended.
        script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1.part' && mv '%1.part' '%1'\nexec sleep 600\n")
                         .arg(pidFile_)
                         .toLocal8Bit());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // An id left by an earlier reader in this folder would make `ran()` true before this script
    // has started.
    QFile::remove(pidFile_);
}

bool HangingReader::ran() const { return QFile::exists(pidFile_); }

qint64 HangingReader::pid() const
{
    QFile file(pidFile_);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Text that is no number gives 0, which `ProcessExists` takes as no process.
    return file.readAll().trimmed().toLongLong();
}

bool ProcessExists(qint64 pid)
{
    // Signal 0 only probes. A failure other than ESRCH, such as a missing permission, still means
    // that the process exists. Zero and negative ids address process groups, so they are ruled out
    // first.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
}

} // namespace q40::test
