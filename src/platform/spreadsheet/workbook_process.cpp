// The workbook reader in use: each workbook is read by the workbook reader program (q40xlsread,
// beside this program), not in this process. freexl does not survive every damaged workbook (a
// sheet's second used-area record, of no bytes, makes it free pointers read past the sheet's cells,
// for one); in a process of its own such a workbook ends only that process, and the import is told
// that the workbook cannot be read. The program is waited for in a nested event loop, so the
// windows stay alive, the caller's Cancel ends it at once, and a limit ends one that hangs.
#include "platform/spreadsheet/workbook_process.h"
#include "platform/spreadsheet/reader_answer.h"
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "platform/timing.h"
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <optional>

namespace q40::spreadsheet {

namespace {

constexpr auto kReaderProgram = "q40xlsread";
// Far more than the largest workbook needs (a 114 MB one takes a few seconds); scaled by the
// timing setting. A reader caught in a loop is stopped.
constexpr int kReadLimitMs = 60'000;
// The watch hears from the read at least this often, so a stalled read still shows its time.
constexpr int kProgressTickMs = 1000;
// A killed reader is gone at once; this only bounds the wait for the system to say so.
constexpr int kKilledReaderMs = 5000;

QString gProgramOverride;

[[noreturn]] void cannotRead(const QString& path, const QString& why)
{
    throw SpreadsheetError(SpreadsheetError::CannotOpen,
                           QStringLiteral("%1 is no workbook that can be read: %2.").arg(path, why));
}

// The reader's own message is its last line on standard error; anything before it is the
// libraries' talk.
QString readerMessage(QProcess& reader)
{
    const QStringList lines = QString::fromUtf8(reader.readAllStandardError()).trimmed().split(u'\n');
    return lines.last().trimmed();
}

// Runs the reader program for `request` and returns its whole answer.
AnswerReader runReader(ReaderRequest request, const ReadWatch& watch)
{
    RequireRegularFile(request.path);
    const QString path = request.path;
    // Absolute, so that the path can never be taken for an option.
    request.path = QFileInfo(path).absoluteFilePath();
    AnswerReader answer(request);
    const int rows = request.kind == ReaderRequest::Kind::Range ? request.range.rows() : 0;

    QProcess reader;
    reader.setProgram(ReaderProgramPath());
    reader.setArguments(ReaderArguments(request));
    QElapsedTimer clock;
    clock.start();
    const auto tell = [&] {
        if (watch.progress)
            watch.progress({answer.rowsRead(), rows, clock.elapsed()});
    };
    bool finished = false;
    bool failedToStart = false;
    std::optional<SpreadsheetError> damage;
    const auto take = [&] {
        if (damage)
            return;
        try {
            answer.append(reader.readAllStandardOutput());
        } catch (const SpreadsheetError& e) {
            damage = e;
        }
    };
    QObject::connect(&reader, &QProcess::readyReadStandardOutput, [&] {
        take();
        tell();
    });
    QObject::connect(&reader, &QProcess::finished, [&] { finished = true; });
    QObject::connect(&reader, &QProcess::errorOccurred, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finished = failedToStart = true;
    });
    QTimer ticker;
    ticker.setInterval(kProgressTickMs);
    QObject::connect(&ticker, &QTimer::timeout, tell);
    ticker.start();

    reader.start(QIODevice::ReadOnly);
    tell();
    const auto cancelled = [&] { return watch.cancelled && watch.cancelled(); };
    timing::waitUntil([&] { return finished || damage || cancelled(); }, timing::scaledMs(kReadLimitMs));
    ticker.stop();
    if (!finished) {
        reader.kill();
        reader.waitForFinished(kKilledReaderMs);
        if (damage)
            throw *damage;
        if (cancelled() || timing::waitsEnded())
            throw SpreadsheetError(SpreadsheetError::Cancelled, QStringLiteral("the read of %1 was cancelled").arg(path));
        cannotRead(path, QStringLiteral("the workbook reader did not finish within %1 s")
                             .arg(timing::scaledMs(kReadLimitMs) / 1000.0));
    }
    if (failedToStart)
        cannotRead(path, QStringLiteral("the workbook reader %1 could not be started: %2")
                             .arg(reader.program(), reader.errorString()));
    if (reader.exitStatus() != QProcess::NormalExit)
        cannotRead(path, QStringLiteral("the workbook reader stopped on it"));
    take();
    if (answer.error())
        throw *answer.error();
    if (reader.exitCode() != 0) {
        const QString why = readerMessage(reader);
        throw SpreadsheetError(SpreadsheetError::CannotOpen,
                               why.isEmpty() ? QStringLiteral("%1 is no workbook that can be read.").arg(path) : why);
    }
    if (damage)
        throw *damage;
    if (!answer.complete())
        throw SpreadsheetError(SpreadsheetError::CannotOpen,
                               QStringLiteral("The workbook reader gave an answer that is cut short."));
    tell();
    return answer;
}

class ReaderProgram final : public SpreadsheetReader {
public:
    QStringList sheetNames(const QString& path, const ReadWatch& watch) override
    {
        ReaderRequest request;
        request.kind = ReaderRequest::Kind::SheetNames;
        request.path = path;
        return runReader(request, watch).takeSheetNames();
    }

    std::vector<QStringList> readRange(const QString& path, const QString& sheet, const CellRange& range,
                                       const ReadWatch& watch) override
    {
        ReaderRequest request;
        request.kind = ReaderRequest::Kind::Range;
        request.path = path;
        request.sheet = sheet;
        request.range = range;
        return runReader(request, watch).takeRows();
    }
};

} // namespace

QString ReaderProgramPath()
{
    if (!gProgramOverride.isEmpty())
        return gProgramOverride;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kReaderProgram));
}

ScopedReaderProgram::ScopedReaderProgram(const QString& path) : previous_(gProgramOverride)
{
    gProgramOverride = path;
}

ScopedReaderProgram::~ScopedReaderProgram() { gProgramOverride = previous_; }

SpreadsheetReader& FreexlReader()
{
    static ReaderProgram reader;
    return reader;
}

} // namespace q40::spreadsheet
