#include "import/workbook_fixture.h"
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryFile>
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
    spec.flush();
    // The distribution's interpreter, where python3-xlwt is installed.
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                               : QStringLiteral("python3");
    QProcess process;
    process.start(python, {(q40::test::sourceDir() + QStringLiteral("/tests/import/make_workbook.py")), path, spec.fileName()});
    const bool ok = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                    && process.exitCode() == 0;
    if (!ok && error)
        *error = QString::fromUtf8(process.readAllStandardError());
    return ok && QFile::exists(path);
}

} // namespace q40::test
