// How long printing every sheet of the file at full capacity to a text file takes (the print-to-
// file dialog with every MMC ticked: each sheet laid out, filled and written), beside writing the
// same text to a file line by line: what the disk and the text cost at all. The MMCs that took
// longest are listed, to show where the time goes, with how many took longer than their limit.
//
//     build/bin/bench_print_file_speed [repetitions]
//
// Q40_BENCH_PRINT_COPY=file keeps a copy of the printed text there, to compare two builds' prints.
#include "print/print_file/print_file_form.h"
#include "support/full_file_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace q40;

namespace {

// The whole file at full capacity, and each MMC of it.
constexpr double kWholeFileLimitMs = 1000;
constexpr double kMmcLimitMs = 100;

struct MmcTime {
    QString title;
    double ms = 0;
};

struct PrintRun {
    double seconds = 0;
    int mmcs = 0;
    bool done = false;
    std::vector<MmcTime> slowest;
};

// One run of the dialog with every MMC ticked, into `path`.
PrintRun printEverySheet(const QString& path)
{
    QFile::remove(path);
    PrintFileForm form;
    form.Form_Load();
    form.chkAll_Click(true);
    form.setLblPath(path);
    PrintRun run;
    QElapsedTimer clock;
    QElapsedTimer mmcClock;
    QString current;
    // The dialog reports each MMC as it begins and as it ends.
    QObject::connect(&form, &PrintFileForm::progress, [&] {
        if (form.lblMmc() != current) {
            current = form.lblMmc();
            mmcClock.start();
        } else if (mmcClock.isValid()) {
            // The status line is "Printing" and the MMC's title, apart by several spaces.
            run.slowest.push_back({current.section(QStringLiteral("     "), 1).trimmed(), mmcClock.nsecsElapsed() / 1e6});
            mmcClock.invalidate();
            ++run.mmcs;
        }
    });
    QObject::connect(&form, &PrintFileForm::closeRequested, [&] { run.done = true; });
    clock.start();
    form.cmdButton_Click(0);
    run.seconds = clock.nsecsElapsed() / 1e9;
    std::sort(run.slowest.begin(), run.slowest.end(), [](const MmcTime& a, const MmcTime& b) { return a.ms > b.ms; });
    return run;
}

// Seconds to write the lines of `path` to `copy` one at a time.
double writeLinesSeconds(const QString& path, const QString& copy, qint64* bytes, int* lines)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = source.readAll();
    const QList<QByteArray> split = text.split('\n');
    *bytes = text.size();
    *lines = int(split.size());
    QElapsedTimer clock;
    clock.start();
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    for (const QByteArray& line : split) {
        out.write(line);
        out.write("\n", 1);
    }
    out.close();
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    bench::FullFileSession session;
    if (!session.ready())
        return 1;
    const QString path = session.dataHome() + QStringLiteral("/sheets.txt");

    std::vector<PrintRun> runs;
    for (int i = 0; i < repetitions; ++i) {
        runs.push_back(printEverySheet(path));
        if (!runs.back().done) {
            std::fprintf(stderr, "the print to file did not finish\n");
            return 1;
        }
    }
    std::sort(runs.begin(), runs.end(), [](const PrintRun& a, const PrintRun& b) { return a.seconds < b.seconds; });
    const PrintRun& median = runs[runs.size() / 2];
    const QByteArray keep = qgetenv("Q40_BENCH_PRINT_COPY");
    if (!keep.isEmpty()) {
        QFile::remove(QString::fromLocal8Bit(keep));
        QFile::copy(path, QString::fromLocal8Bit(keep));
    }
    qint64 bytes = 0;
    int lines = 0;
    const double raw = writeLinesSeconds(path, session.dataHome() + QStringLiteral("/copy.txt"), &bytes, &lines);
    std::printf("print to file, %d MMCs, %d lines, %lld bytes: median %.0f ms (worst %.0f ms; limit %.0f ms); "
                "writing the same lines %.1f ms; ratio %.0f\n",
                median.mmcs, lines, static_cast<long long>(bytes), median.seconds * 1e3, runs.back().seconds * 1e3,
                kWholeFileLimitMs, raw * 1e3, raw > 0 ? median.seconds / raw : 0);
    const auto overLimit = std::count_if(median.slowest.begin(), median.slowest.end(),
                                         [](const MmcTime& t) { return t.ms > kMmcLimitMs; });
    std::printf("  slowest MMCs of the median run (%lld above the limit of %.0f ms each):",
                static_cast<long long>(overLimit), kMmcLimitMs);
    for (std::size_t i = 0; i < std::min<std::size_t>(5, median.slowest.size()); ++i)
        std::printf("%s %s %.0f ms", i ? "," : "", qPrintable(median.slowest[i].title), median.slowest[i].ms);
    std::printf("\n");
    return 0;
}
