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

struct Report {
    Layout layout;
    // Extension Details and Trunk List read two tables of their own and decide their empty case.
    bool readsOwnTables = false;
};

const std::map<int, Report>& reports()
{
    static const std::map<int, Report> table = {
        {104, {ReportOfMmc_104}}, {100, {ReportOfMmc_100, true}}, {722, {ReportOfMmc_722}},
        {404, {ReportOfMmc_404, true}}, {714, {ReportOfMmc_714}}, {302, {ReportOfMmc_302}},
        {601, {ReportOfMmc_601}}, {604, {ReportOfMmc_604}}, {605, {ReportOfMmc_605}}, {512, {ReportOfMmc_512}},
        {606, {ReportOfMmc_606}}, {707, {ReportOfMmc_707}}, {708, {ReportOfMmc_708}}, {728, {ReportOfMmc_728}},
    };
    return table;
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
        const auto it = reports().find(mmc);
        const bool ownTables = it != reports().end() && it->second.readsOwnTables;
        if (!ownTables)
            rc.setMain(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(mmc)));
        if (!ownTables && rc.main().recordCount() == 0) {
            rc.write(LoadTitleString(kTextNoEntry));
        } else if (it != reports().end()) {
            it->second.layout(rc);
        }
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    document.endDoc();
    return error;
}

} // namespace q40::reports
