/*
 * Builds one report in a preview document: header and footer first, then the MMC's registered
 * layout or a single text when its table is empty. A standard exception raised while the body is
 * built becomes the returned text, which is empty on success, and the document is ended either
 * way.
 */
#include "print/reports/report_builder.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmcapi/mmc_registry.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "print/print_session.h"
#include "print/reports/report_context.h"

namespace q40::reports {

namespace {

constexpr int kFirstGroupText = 500;
constexpr int kFirstReportText = 504;

} // namespace

QString ReportHeader(int group, int report)
{
    // Group 1 and report 2 give texts 501 and 506, joined by the arrow.
    return LoadTitleString(kFirstGroupText + group) + QStringLiteral(" -> ") + LoadTitleString(kFirstReportText + report);
}

QString BuildReport(print::PreviewDocument& document, int mmc, int group, int report)
{
    document.setHeader(ReportHeader(group, report));
    document.setFooter(PrintSession::FooterText(CurrentDate()));
    document.startDoc();
    QString error;
    try {
        // Thrown inside the try block, so a missing database is reported like any other failure
        // and endDoc still runs.
        if (!gDbConfig || !gDbSheetInfo)
            throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("no configuration is open"));
        ReportContext rc(document, mmc);
        const MmcProcs* procs = FindMmc(mmc);
        const MmcReport* layout = procs && procs->report ? &*procs->report : nullptr;
        const bool ownTables = layout && layout->readsOwnTables;
        // The MMC number is the table's name: 104 reads table 104. It is put into the statement
        // itself because SQL parameters stand for values, not table names.
        if (!ownTables)
            rc.setMain(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(mmc)));
        // The flag is tested first because no main recordset has been set for a layout that reads
        // its own tables.
        if (!ownTables && rc.main().recordCount() == 0) {
            rc.write(LoadTitleString(kTextNoEntry));
        } else if (layout && layout->write) {
            layout->write(rc);
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    document.endDoc();
    return error;
}

} // namespace q40::reports
