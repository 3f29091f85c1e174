// The report of the holidays: Holiday Schedule.
#include "mmc/500/report_512.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"

namespace q40::reports {

using print::PadRight;

namespace {

constexpr int kHolidays = 60;
// Outside the holiday entries 0 to 59, so the setting can share their table.
constexpr int kHolidaySetting = 200;

} // namespace

void ReportOfMmc_512(ReportContext& rc)
{
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = TenantEntries(rc, tenant);
        if (!rs)
            continue;
        rs->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), kHolidaySetting));
        QString setting = rc.text(kTextNone);
        // The setting is stored from 0 and shown from 1: a stored 0 prints "1". A null month
        // prints blank, while a missing record keeps the kTextNone text.
        if (!rs->noMatch())
            setting = rs->field(F512::month).isNull() ? QString() : QString::number(rs->field(F512::month).toInt() + 1);
        rc.write(TableTenantHeading(tenant) + rc.label(301) + QStringLiteral(" : ") + setting);
        rc.line.clear();
        for (int e = 1; e <= kHolidays; ++e) {
            QString item = TwoDigits(e) + QStringLiteral(": ");
            // Entries are numbered from 0, so line item 1 reads entry 0 and item 60 entry 59. An
            // entry that is missing or lacks its month or day prints its number alone.
            rs->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), e - 1));
            if (!rs->noMatch() && ByteSet(rs->field(F512::month)) && ByteSet(rs->field(F512::day)))
                item += TwoDigits(rs->field(F512::month).toInt()) + QLatin1Char('-') + TwoDigits(rs->field(F512::day).toInt());
            rc.line += PadRight(item, 12);
            // 60 divides by 6, so the last line is written here as well.
            if (e % 6 == 0)
                rc.writeLine();
        }
    }
}

} // namespace q40::reports
