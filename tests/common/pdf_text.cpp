/*
 * Runs pdftotext with "-" as its output, so the text is read from the process and no file is
 * written.
 */
#include "common/pdf_text.h"
#include <QProcess>

namespace q40::test {

QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace q40::test
