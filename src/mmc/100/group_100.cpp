#include "mmc/100/group_100.h"
#include "mmc/100/sheets_112.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "sheet/sheet_dispatch.h"
#include <QDebug>
#include <map>

namespace q40 {

namespace {

std::map<int, Mmc100Procs>& registry()
{
    static std::map<int, Mmc100Procs> procs;
    return procs;
}

std::unique_ptr<db::Recordset> openMmcTable(int mmc)
{
    if (!gDbConfig)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("no configuration is open"));
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(mmc));
}

} // namespace

void RegisterMmc100(int mmc, Mmc100Procs procs)
{
    registry()[mmc] = std::move(procs);
}

const Mmc100Procs* FindMmc100(int mmc)
{
    RegisterMmc100Sheets();
    const auto it = registry().find(mmc);
    return it == registry().end() ? nullptr : &it->second;
}

void RegisterMmc100Sheets()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterStationSheets();
    RegisterPasscodeSheet();
    RegisterSpeedDialSheet();
    RegisterPortStatusSheet();
    RegisterTenantStatusSheet();
    RegisterStationOptionSheets();
    RegisterStationListSheets();
    RegisterMessageSheets();
}

void Set_SheetOfMmc_100(SheetSurface& sheet, int mmc, int tenant, int group)
{
    const Mmc100Procs* procs = FindMmc100(mmc);
    try {
        auto table = openMmcTable(mmc);
        if (!procs || !procs->fill)
            return;
        Mmc100Context context{sheet, mmc, tenant, group, *table, gRsItemSelect.get(), gRsItemDefault.get()};
        procs->fill(context);
    } catch (const std::exception& e) {
        // A fill stops where it failed and keeps what it shows; the dispatcher goes on.
        qWarning("Fill of MMC %d stopped: %s", mmc, e.what());
    }
}

bool Update_DataToDbOfMmc_100(SheetSurface& sheet, int mmc, int tenant, int group)
{
    const Mmc100Procs* procs = FindMmc100(mmc);
    auto table = openMmcTable(mmc);
    if (!procs || !procs->save)
        return true;  // view-only: nothing to write
    Mmc100Context context{sheet, mmc, tenant, group, *table, gRsSaveItemSelect.get(), gRsSaveItemDefault.get()};
    return procs->save(context);
}

} // namespace q40
