#include "import/import_writer.h"
#include "core/lang.h"
#include "import/import_run.h"
#include "platform/db/db_error.h"

namespace q40::import {

namespace {
constexpr int kTextRowFailed = 31701;     // "Nothing was imported: row "
constexpr int kTextRowFailedEnd = 31702;  // " could not be written."
constexpr int kTextListFailed = 31708;    // "Nothing was imported: the list could not be renumbered."
} // namespace

const std::vector<int>& ImportableMmcs()
{
    static const std::vector<int> mmcs{104, 105, 404, 405, 705, 707, 708, 714, 728};
    return mmcs;
}

ImportResult Import_DataToDbOfMmc(db::Database& config, const ImportInput& input, const AskFunction& ask)
{
    // Rolled back unless every step is done: a failure, a refusal or a cancel leaves the tables
    // exactly as they were, a replace delete included.
    db::Transaction transaction(config);
    ImportRun run(config, input, ask);
    try {
        switch (input.mmc) {
        case 104:
        case 404:
        case 405: ImportStationTexts(run); break;
        case 105: ImportSpeedDials(run); break;
        case 705: ImportSystemSpeedDials(run); break;
        case 707:
        case 708: ImportCodeList(run); break;
        case 714: ImportIncomingDigits(run); break;
        case 728: ImportNumberList(run); break;
        default: break;
        }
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
