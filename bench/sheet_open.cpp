// How long each sheet takes to open (layout and fill) on a configuration file at full capacity,
// beside the time to fill a grid of the same size with the same texts from a prepared array:
// what a grid costs at all. Google Benchmark; bench/run.sh runs it.
//
//     build/bin/bench_sheet_open [--benchmark_filter=open/1..]
// Per MMC: median and worst of the repetitions (real time), array_ms (the array fill of the same
// cells) and ratio (open / array). The limits: 30 ms median, ratio 5.
#include "core/globals.h"
#include "core/mmc_list.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/grid/grid_model.h"
#include "sheet/sheet_window_host.h"
#include "sheet/open_mmc_sheet.h"
#include "support/full_file_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <set>

using namespace q40;

namespace {

// The texts and hidden rows of a grid, to fill another with.
struct GridCells {
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    std::vector<QString> texts;
    std::vector<bool> hidden;
};

GridCells copyCells(const GridModel& grid)
{
    GridCells cells{grid.rows(), grid.cols(), grid.fixedRows(), grid.fixedCols(), {}, {}};
    cells.texts.reserve(std::size_t(cells.rows) * std::size_t(cells.cols));
    for (int r = 0; r < cells.rows; ++r) {
        cells.hidden.push_back(grid.rowHidden(r));
        for (int c = 0; c < cells.cols; ++c)
            cells.texts.push_back(grid.textMatrix(r, c));
    }
    return cells;
}

// Milliseconds to fill a fresh grid model with the cells.
double arrayFillMs(const GridCells& cells)
{
    QElapsedTimer clock;
    clock.start();
    GridModel grid;
    grid.setRows(cells.rows);
    grid.setCols(cells.cols);
    grid.setFixedRows(cells.fixedRows);
    grid.setFixedCols(cells.fixedCols);
    std::size_t i = 0;
    for (int r = 0; r < cells.rows; ++r) {
        grid.setRowHidden(r, cells.hidden[std::size_t(r)]);
        for (int c = 0; c < cells.cols; ++c)
            grid.setTextMatrix(r, c, cells.texts[i++]);
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

// The bench session's dialogs: a sheet that does not open says why in a message box.
dialogs::ScriptedDialogs* gAnswers = nullptr;

std::string lastMessage()
{
    if (!gAnswers)
        return {};
    const QList<dialogs::Prompt> shown = gAnswers->prompts(dialogs::PromptKind::MessageBox);
    return shown.isEmpty() ? std::string() : QString(shown.last().title + QStringLiteral(": ") + shown.last().prompt).simplified().toStdString();
}

void openSheet(benchmark::State& state, int mmc)
{
    double arrayMs = 0;
    int rows = 0;
    for (auto _ : state) {
        gSelectedMmc = QString::number(FirstMmcListIndex(mmc));
        QElapsedTimer clock;
        clock.start();
        OpenMmcSheet();
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1e3);
        if (SheetWindow* sheet = ActiveSheetWindow()) {
            const GridCells cells = copyCells(sheet->grdForm());
            rows = cells.rows - cells.fixedRows;
            arrayMs = std::max(arrayFillMs(cells), 1e-3);
            state.counters["ratio"] = ms / arrayMs;
        } else {
            const std::string why = "the sheet did not open " + lastMessage();
            state.SkipWithError(why.c_str());
        }
        CloseAllSheets();
        bench::Settle();
    }
    state.counters["array_ms"] = arrayMs;
    state.counters["rows"] = rows;
}

double maxOf(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::FullFileSession session;
    if (!session.ready())
        return 1;
    gAnswers = &session.answers();

    std::set<int> seen;
    for (const MmcListEntry& entry : gMmcList) {
        if (!seen.insert(entry.mmc_no).second)
            continue;
        benchmark::RegisterBenchmark(QStringLiteral("open/%1").arg(entry.mmc_no).toUtf8().constData(), openSheet,
                                     entry.mmc_no)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(5)
            ->ComputeStatistics("worst", maxOf)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
