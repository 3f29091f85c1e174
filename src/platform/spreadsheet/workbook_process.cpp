// The workbook reader in use: each workbook is read by the workbook reader program (q40xlsread,
// beside this program), not in this process. freexl does not survive every damaged workbook (a
// sheet's second used-area record, of no bytes, makes it free pointers read past the sheet's cells,
// for one); in a process of its own such a workbook ends only that process, and the import is told
// that the workbook cannot be read.
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "platform/spreadsheet/workbook_dump.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

namespace q40::spreadsheet {

namespace {

constexpr auto kReaderProgram = "q40xlsread";
// Far more than the largest workbook needs; a reader caught in a loop is stopped.
constexpr int kReadLimitMs = 60'000;

[[noreturn]] void cannotRead(const QString& path, const QString& why)
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("%1 is no workbook that can be read (%2)").arg(path, why));
}

class ReaderProgram final : public SpreadsheetReader {
public:
    std::unique_ptr<Workbook> open(const QString& path) override
    {
        if (!QFile::exists(path))
            throw SpreadsheetError(SpreadsheetError::CannotOpen, QStringLiteral("%1 does not exist").arg(path));
        QProcess reader;
        reader.setProgram(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kReaderProgram)));
        reader.setArguments({path});
        reader.start(QIODevice::ReadOnly);
        if (!reader.waitForStarted())
            cannotRead(path, QStringLiteral("the workbook reader %1 could not be started: %2")
                                 .arg(reader.program(), reader.errorString()));
        if (!reader.waitForFinished(kReadLimitMs)) {
            reader.kill();
            reader.waitForFinished();
            cannotRead(path, QStringLiteral("the workbook reader did not finish"));
        }
        if (reader.exitStatus() != QProcess::NormalExit)
            cannotRead(path, QStringLiteral("the workbook reader stopped on it"));
        if (reader.exitCode() != 0) {
            // The reader's own message is its last line; anything before it is the libraries' talk.
            const QStringList lines = QString::fromUtf8(reader.readAllStandardError()).trimmed().split(u'\n');
            const QString why = lines.last().trimmed();
            throw SpreadsheetError(SpreadsheetError::CannotOpen,
                                   why.isEmpty() ? QStringLiteral("%1 is no workbook that can be read").arg(path) : why);
        }
        return WorkbookOfDump(ReadDump(reader.readAllStandardOutput()));
    }
};

} // namespace

SpreadsheetReader& FreexlReader()
{
    static ReaderProgram reader;
    return reader;
}

} // namespace q40::spreadsheet
