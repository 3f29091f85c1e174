// How long the import takes to list the sheets of a large workbook and to read the largest range
// the preview holds, and how much memory that takes, beside the freexl calls alone on the same
// workbook. The workbook, two sheets of 65,536 rows by 60 columns (about 114 MB), is written at
// bench time by bench/make_large_workbook.py (Python with xlwt, which the set-up installs).
//
//     build-bench/bin/bench_workbook_read_speed [rows-per-sheet]
//
// Memory: the reader program's peak (its VmHWM, sampled while it runs) and this process's growth
// over the read (VmHWM after, less the resident size before), held against three times the file;
// freexl alone runs in a child process, whose peak the system reports when it ends.
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "platform/spreadsheet/workbook_process.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <freexl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace q40::spreadsheet;

namespace {

constexpr int kSheets = 2;
constexpr int kRowsPerSheet = 65536;
constexpr int kColumns = 60;
// The largest range the preview holds: 32,766 rows.
constexpr CellRange kRange{1, 1, 32766, kColumns};
constexpr double kMemoryLimitOverFile = 3;

// A field of /proc/<pid>/status in kB; 0 when it cannot be read.
qint64 statusKb(const QString& pid, const char* field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// Starts the high-water mark of this process's resident size again from its present size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// The peak resident size of this process's workbook reader program, kept while it runs. The
// program is looked for among the processes once; then only its own status is read.
class ReaderPeak {
public:
    void sample()
    {
        if (pid_.isEmpty() || !QFile::exists(QStringLiteral("/proc/%1").arg(pid_)))
            pid_ = findReader();
        if (!pid_.isEmpty())
            kb_ = qMax(kb_, statusKb(pid_, "VmHWM:"));
    }
    qint64 kb() const { return kb_; }

private:
    static QString findReader()
    {
        const QByteArray self = QByteArray::number(::getpid());
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // pid (comm) state ppid ...
            const QByteArray line = stat.readAll();
            const qsizetype open = line.indexOf('(');
            const qsizetype close = line.lastIndexOf(')');
            if (open < 0 || close < open || line.mid(open + 1, close - open - 1) != "q40xlsread")
                continue;
            if (line.mid(close + 2).split(' ').value(1) == self)
                return pid;
        }
        return QString();
    }

    QString pid_;
    qint64 kb_ = 0;
};

struct Measure {
    double seconds = 0;
    qint64 readerKb = 0;
    qint64 programKb = 0;
};

double mb(qint64 kb) { return kb / 1024.0; }

Measure measure(const std::function<void(const ReadWatch&)>& read)
{
    ReaderPeak peak;
    ReadWatch watch;
    watch.progress = [&peak](const ReadProgress&) { peak.sample(); };
    const qint64 before = statusKb(QStringLiteral("self"), "VmRSS:");
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    read(watch);
    Measure m;
    m.seconds = clock.nsecsElapsed() / 1e9;
    m.readerKb = peak.kb();
    m.programKb = statusKb(QStringLiteral("self"), "VmHWM:") - before;
    return m;
}

// freexl alone, in a child process of its own so that its memory is its own (its growth over what
// it shares with this process when it starts): the sheet names from the metadata parse, or the
// whole parse and every cell of the range fetched (not turned into text).
Measure freexlAlone(const QString& path, bool cells)
{
    const QByteArray name = QFile::encodeName(path);
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        resetPeak();
        const qint64 before = statusKb(QStringLiteral("self"), "VmRSS:");
        QElapsedTimer clock;
        clock.start();
        const void* handle = nullptr;
        const int rc = cells ? freexl_open(name.constData(), &handle) : freexl_open_info(name.constData(), &handle);
        unsigned int count = 0;
        freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count);
        for (unsigned short i = 0; i < count; ++i) {
            const char* sheet = nullptr;
            freexl_get_worksheet_name(handle, i, &sheet);
        }
        unsigned long long types = 0;
        if (cells && rc == FREEXL_OK) {
            freexl_select_active_worksheet(handle, 0);
            for (int r = kRange.firstRow - 1; r < kRange.lastRow; ++r) {
                for (int c = kRange.firstCol - 1; c < kRange.lastCol; ++c) {
                    FreeXL_CellValue value;
                    freexl_get_cell_value(handle, unsigned(r), static_cast<unsigned short>(c), &value);
                    types += value.type;
                }
            }
        }
        freexl_close(handle);
        Measure m;
        m.seconds = clock.nsecsElapsed() / 1e9;
        m.readerKb = statusKb(QStringLiteral("self"), "VmHWM:") - before;
        const bool read = rc == FREEXL_OK && count > 0 && (!cells || types > 0);
        if (read && ::write(pipe[1], &m, sizeof m) != sizeof m)
            ::_exit(1);
        ::_exit(read ? 0 : 1);
    }
    ::close(pipe[1]);
    Measure m;
    if (::read(pipe[0], &m, sizeof m) != sizeof m)
        std::fprintf(stderr, "freexl alone did not read the workbook\n");
    ::close(pipe[0]);
    ::waitpid(child, nullptr, 0);
    return m;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rowsPerSheet = argc > 1 ? QByteArray(argv[1]).toInt() : kRowsPerSheet;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("large.xls"));
    QElapsedTimer clock;
    clock.start();
    QProcess maker;
    // The distribution's interpreter, where python3-xlwt is installed.
    maker.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
                {QStringLiteral(Q40_BENCH_SOURCE_DIR "/bench/make_large_workbook.py"), path, QString::number(kSheets),
                 QString::number(rowsPerSheet), QString::number(kColumns)});
    if (!maker.waitForFinished(600'000) || maker.exitCode() != 0 || !QFile::exists(path)) {
        std::fprintf(stderr, "no workbook: %s\n", maker.readAllStandardError().constData());
        return 1;
    }
    const qint64 fileKb = QFileInfo(path).size() / 1024;
    std::printf("workbook: %d sheets of %d rows by %d columns, %.1f MB (written in %.1f s)\n", kSheets,
                rowsPerSheet, kColumns, mb(fileKb), clock.elapsed() / 1000.0);

    QStringList names;
    const Measure list = measure([&](const ReadWatch& watch) { names = FreexlReader().sheetNames(path, watch); });
    std::vector<QStringList> rows;
    const Measure range = measure([&](const ReadWatch& watch) {
        try {
            rows = FreexlReader().readRange(path, QStringLiteral("Sheet1"), kRange, watch);
        } catch (const SpreadsheetError& e) {
            std::fprintf(stderr, "range not read: %s\n", e.what());
        }
    });
    const size_t rowsRead = rows.size();
    const Measure freexlList = freexlAlone(path, false);
    const Measure freexlRange = freexlAlone(path, true);

    const auto line = [&](const char* what, const Measure& program, const Measure& alone) {
        const double peakMb = mb(program.readerKb + program.programKb);
        std::printf("%s: %.2f s (freexl alone %.2f s, ratio %.1f); memory: reader %.0f MB + program %.0f MB = %.0f MB, "
                    "%.2f times the file (freexl alone %.0f MB); limit %.0f times: %s\n",
                    what, program.seconds, alone.seconds, alone.seconds > 0 ? program.seconds / alone.seconds : 0,
                    mb(program.readerKb), mb(program.programKb), peakMb, peakMb / mb(fileKb), mb(alone.readerKb),
                    kMemoryLimitOverFile, peakMb <= kMemoryLimitOverFile * mb(fileKb) ? "met" : "NOT MET");
        return peakMb <= kMemoryLimitOverFile * mb(fileKb);
    };
    std::printf("sheet list: %lld names\n", static_cast<long long>(names.size()));
    const bool listMet = line("sheet list", list, freexlList);
    std::printf("range A1:%s, %zu rows read\n", qPrintable(CellRefText({kRange.lastRow, kRange.lastCol})), rowsRead);
    const bool rangeMet = line("range", range, freexlRange);
    return names.size() == kSheets && rowsRead == size_t(kRange.rows()) && listMet && rangeMet ? 0 : 1;
}
