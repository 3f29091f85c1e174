// How long the station sheets take to open with 144 stations, and how long reading settings
// takes with a large settings file. Prints one line per measure; docs/PERFORMANCE.md keeps the
// figures.
//
//     build/bin/bench_lookup_speed [repetitions]
#include "sheet/mmc_sheet_procs.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/mmc_list.h"
#include "core/settings.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/settings/settings_file.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/sheet_area.h"
#include "sheet/open_mmc_sheet.h"
#include "support/bench_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <cstdio>

using namespace q40;

namespace {

constexpr int kFirstPort = 272;   // the IP-phone ports of a new file's number plan
constexpr int kStations = 160;   // every IP-phone port

void loadTreeList()
{
    gMmcList.clear();
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT ORDER BY english"));
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        MmcListEntry e;
        e.index = uint8_t(gMmcList.size());
        e.msg_id = int16_t(rs->field(QStringLiteral("msg_id")).toInt());
        e.mmc_no = int16_t(rs->field(QStringLiteral("mmc_no")).toInt());
        e.mmc_group = uint8_t(rs->field(QStringLiteral("mmc_group")).toInt());
        e.text = rs->field(QStringLiteral("english")).toString();
        gMmcList.push_back(e);
    }
}

// Milliseconds for one opening of the MMC's sheet, the best of `repetitions`; the rows it showed.
std::pair<double, int> openSheet(int mmc, int repetitions)
{
    double best = 1e12;
    int rows = 0;
    for (int i = 0; i < repetitions; ++i) {
        gSelectedMmc = QString::number(FirstMmcListIndex(mmc));
        QElapsedTimer clock;
        clock.start();
        OpenMmcSheet();
        const double ms = clock.nsecsElapsed() / 1e6;
        best = std::min(best, ms);
        if (SheetWindow* sheet = ActiveSheetWindow())
            rows = sheet->grdForm().rows() - sheet->grdForm().fixedRows();
        CloseAllSheets();
        bench::Settle();
    }
    return {best, rows};
}

// Microseconds for one settings read with a settings file of about `bytes` bytes, once the file
// has been read for the first value.
double settingsRead(int bytes, int reads)
{
    const QString path = settings::settingsFilePath(kSettingsApp);
    QFile::remove(path);
    SaveRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("USE_LANG"), QStringLiteral("0"));
    {
        QFile file(path);
        file.open(QIODevice::Append);
        file.write("[NOTES]\n");
        for (int i = 0; file.size() < bytes; ++i)
            file.write(QStringLiteral("NOTE%1=%2\n").arg(i).arg(QString(60, QLatin1Char('x'))).toUtf8());
    }
    // The first read after the file changed reads it; the others are what a start does next.
    GetRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("USE_LANG"));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < reads; ++i)
        GetRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("USE_LANG"));
    return clock.nsecsElapsed() / 1e3 / reads;
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    bench::BenchSession session;
    if (!session.ready() || !bench::MakeNewFile(session.filePath(QStringLiteral("bench.QVM"))))
        return 1;
    for (int i = 0; i < kStations; ++i)
        gDbConfig->execute(QStringLiteral("UPDATE 724 SET tenant1_no = ?, tenant2_no = ? WHERE port_no = ?"),
                           {QString::number(2000 + i), QString::number(3000 + i), kFirstPort + i});
    // And digital phones on the first 32 ports of the first cabinet, with their cards.
    gDbConfig->execute(QStringLiteral("UPDATE 724 SET Device = 1 WHERE port_no < 32"));
    for (int port = 0; port < 32; ++port)
        gDbConfig->execute(QStringLiteral("UPDATE 724 SET tenant1_no = ?, tenant2_no = ? WHERE port_no = ?"),
                           {QString::number(4000 + port), QString::number(5000 + port), port});
    gDbConfig->execute(QStringLiteral("UPDATE 806 SET card_id = 48 WHERE cabinet_no = 0 and slot_no < 2"));
    gPortBase = false;
    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G100, MmcSheetProcs());
    loadTreeList();
    QMdiArea area;
    area.resize(1000, 700);
    area.show();
    InstallSheetArea(&area);

    for (const int mmc : {100, 104, 110}) {
        const auto [ms, rows] = openSheet(mmc, repetitions);
        std::printf("open MMC %d sheet (%d rows): %.1f ms\n", mmc, rows, ms);
    }
    std::printf("settings read, 1 MB file: %.1f us per value\n", settingsRead(1 << 20, 20));
    std::printf("settings read, small file: %.1f us per value\n", settingsRead(200, 2000));

    InstallSheetArea(nullptr);
    return 0;
}
