// How long each sheet takes to open (layout and fill) on a configuration file at full capacity,
// beside the time to fill a grid of the same size with the same texts from a prepared array:
// what a grid costs at all. Google Benchmark; bench/run.sh runs it.
//
//     build/bin/bench_sheet_open [--benchmark_filter=open/1..]
// Per MMC: median and worst of the repetitions (real time), array_ms (the array fill of the same
// cells) and ratio (open / array). The limits: 30 ms median, ratio 5.
#include "capacity/full_capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "mmc/mmc_groups.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/grid/grid_model.h"
#include "platform/paths.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/sheet_area.h"
#include "shell/targets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <set>

using namespace q40;

namespace {

void settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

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
            state.SkipWithError("the sheet did not open");
        }
        CloseAllSheets();
        settle();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataHome;
    qputenv("Q40_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    dialogs::ScriptedDialogs answers;
    dialogs::ScopedDialogs scope(answers);

    gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
    ResetLanguageCache();
    InitCodeTables();
    capacity::FullFileCounts counts;
    QString error;
    if (!capacity::WriteFullCapacityFile(dataHome.filePath(QStringLiteral("full.QVM")), &counts, &error)) {
        std::fprintf(stderr, "no configuration file at full capacity: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("full capacity: %d ports, %d cards, %d records in %d tables of one record per port\n",
                counts.ports, counts.cards, counts.records, counts.portTables);
    gPortBase = false;
    RegisterMmcGroups();
    LoadMmcList(kMmcListTree, gMmcList);
    QMdiArea area;
    area.resize(1200, 800);
    area.show();
    InstallSheetArea(&area);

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

    InstallSheetArea(nullptr);
    gDbConfig.reset();
    gDbSheetInfo.reset();
    return 0;
}
