#include "import/import_writer.h"
#include "core/lang.h"
#include "import/import_run.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/db_error.h"

namespace q40::import {

namespace {
constexpr int kTextRowFailed = 31701;     // "Nothing was imported: row "
constexpr int kTextRowFailedEnd = 31702;  // " could not be written."
constexpr int kTextListFailed = 31708;    // "Nothing was imported: the list could not be renumbered."
} // namespace

const MmcImport* ImportOfMmc(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    return procs && procs->workbookImport ? &*procs->workbookImport : nullptr;
}

std::vector<int> ImportableMmcs()
{
    std::vector<int> mmcs;
    for (const int mmc : DescribedMmcs()) {
        if (ImportOfMmc(mmc))
            mmcs.push_back(mmc);
    }
    return mmcs;
}

ImportResult Import_DataToDbOfMmc(db::Database& config, const ImportInput& input, const AskFunction& ask)
{
    // Rolled back unless every step is done: a failure, a refusal or a cancel leaves the tables
    // exactly as they were, a replace delete included.
    db::Transaction transaction(config);
    ImportRun run(config, input, ask);
    try {
        if (const MmcImport* offered = ImportOfMmc(input.mmc))
            offered->write(run);
    } catch (const db::DbError& e) {
        const QString where = run.currentRow() >= 0
                                  ? LoadTitleString(kTextRowFailed) + QString::number(run.currentRow() + 1)
                                        + LoadTitleString(kTextRowFailedEnd)
                                  : LoadTitleString(kTextListFailed);
        throw ImportFailed(where + QStringLiteral("\r\n") + QString::fromUtf8(e.what()));
    }
    transaction.commit();
    return run.result();
}

} // namespace q40::import
