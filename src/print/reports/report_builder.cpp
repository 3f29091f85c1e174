#include "print/reports/report_builder.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/clock.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "print/print_session.h"
#include "print/reports/report_context.h"
#include "print/reports/report_layouts.h"
#include <map>

namespace q40::reports {

namespace {

constexpr int kTextNoEntry = 2247;
constexpr int kFirstGroupText = 500;
constexpr int kFirstReportText = 504;

using Layout = void (*)(ReportContext&);

const std::map<int, Layout>& layouts()
{
    static const std::map<int, Layout> table = {
        {104, ReportOfMmc_104}, {100, ReportOfMmc_100}, {722, ReportOfMmc_722}, {404, ReportOfMmc_404},
        {714, ReportOfMmc_714}, {302, ReportOfMmc_302}, {601, ReportOfMmc_601}, {604, ReportOfMmc_604},
        {605, ReportOfMmc_605}, {512, ReportOfMmc_512}, {606, ReportOfMmc_606}, {707, ReportOfMmc_707},
        {708, ReportOfMmc_708}, {728, ReportOfMmc_728},
    };
    return table;
}

// Extension Details and Trunk List read two tables of their own and decide their empty case.
bool readsOwnTables(int mmc)
{
    return mmc == 100 || mmc == 404;
}

} // namespace

QString ReportHeader(int group, int report)
{
    return LoadTitleString(kFirstGroupText + group) + QStringLiteral(" -> ") + LoadTitleString(kFirstReportText + report);
}

QString BuildReport(print::PreviewDocument& document, int mmc, int group, int report)
{
    document.setHeader(ReportHeader(group, report));
    document.setFooter(PrintSession::FooterText(CurrentDate()));
    document.startDoc();
    QString error;
    try {
        if (!gDbConfig || !gDbSheetInfo)
            throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("no configuration is open"));
        ReportContext rc(document, mmc);
        if (!readsOwnTables(mmc))
            rc.setMain(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(mmc)));
        if (!readsOwnTables(mmc) && rc.main().recordCount() == 0) {
            rc.write(LoadTitleString(kTextNoEntry));
        } else if (const auto it = layouts().find(mmc); it != layouts().end()) {
            it->second(rc);
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    document.endDoc();
    return error;
}

} // namespace q40::reports
