// Holiday Schedule, System Speed Dial, Authorisation Codes, Account Codes, CLIP Translation.
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"
#include "print/reports/report_layouts.h"

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;

namespace {

constexpr int kTextNoEntry = 2247;
constexpr int kTextNone = 10000;
constexpr int kTextTenant = 8000;
constexpr int kHolidays = 60;
constexpr int kHolidaySetting = 200;
constexpr int kSystemRecord = 9999;

// "(" + text 8000 + tenant number + ") ": the heading of the per-tenant table reports.
QString tableTenantHeading(int tenant)
{
    return QStringLiteral("(") + ReportContext::text(kTextTenant) + QString::number(tenant + 1) + QStringLiteral(") ");
}

// The tenant's records in entry order; with none, the heading and text 2247 are written and
// null is returned.
std::unique_ptr<db::Recordset> tenantEntries(ReportContext& rc, int tenant)
{
    auto rs = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE tenant_no = ? ORDER BY entry_no").arg(rc.mmc()), {tenant});
    if (rs->recordCount() > 0)
        return rs;
    rc.write(tableTenantHeading(tenant) + rc.text(kTextNoEntry));
    return nullptr;
}

// "(" + the entry number from 1 padded to 3 + ") ".
QString entryPrefix(const QVariant& entry)
{
    return QStringLiteral("(") + PadRight(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ");
}

// A stored 12 gives "120". The caller supplies the text for Null or 255, as the default differs
// between the system record and a station.
QString blocksTimesTen(const QVariant& blocks, const QString& unset)
{
    return ByteSet(blocks) ? QString::number(blocks.toInt() * 10) : unset;
}

} // namespace

// For a tenant with records, writes a line with the value of entry 200, then a grid of 60
// holidays, six to a line. Each cell is looked up by its entry number instead of walking the
// records, so a missing entry leaves its numbered cell without a date and the others keep their
// places.
void ReportOfMmc_512(ReportContext& rc)
{
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = tenantEntries(rc, tenant);
        if (!rs)
            continue;
        rs->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), kHolidaySetting));
        QString setting = rc.text(kTextNone);
        // There are three outcomes: no entry 200 shows text 10000, a Null month shows nothing, and
        // a stored 0 shows "1".
        if (!rs->noMatch())
            setting = rs->field(F512::month).isNull() ? QString() : QString::number(rs->field(F512::month).toInt() + 1);
        rc.write(tableTenantHeading(tenant) + rc.label(301) + QStringLiteral(" : ") + setting);
        rc.line.clear();
        for (int e = 1; e <= kHolidays; ++e) {
            QString item = TwoDigits(e) + QStringLiteral(": ");
            // Entries count from 0 and cells from 1, so cell 60 reads entry 59, and entry 200
            // stays out of the grid.
            rs->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), e - 1));
            if (!rs->noMatch() && ByteSet(rs->field(F512::month)) && ByteSet(rs->field(F512::day)))
                item += TwoDigits(rs->field(F512::month).toInt()) + QLatin1Char('-') + TwoDigits(rs->field(F512::day).toInt());
            rc.line += PadRight(item, 12);
            // 60 is a multiple of 6, so the last line is written here too and no closeLine() is
            // needed; another number of holidays could leave a remainder.
            if (e % 6 == 0)
                rc.writeLine();
        }
    }
}

void ReportOfMmc_606(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), kSystemRecord));
    // 200 stands both when there is no system record and when its blocks are unset; a stored 20
    // gives the same text.
    const QString system = rs.noMatch() ? QStringLiteral("200") : blocksTimesTen(rs.field(F606::blocks), QStringLiteral("200"));
    rc.write(rc.label(301) + QStringLiteral(" = ") + system);
    rc.line.clear();
    // moveFirst() is needed because the search for the system record has moved the cursor.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant port = rs.field(F606::port_no);
        if (port.isNull() || port.toInt() == kSystemRecord)
            continue;
        const auto number = rc.stationNumber(port);
        // A port without a station number is left out before endItem(), so it takes no place among
        // the six of a line.
        if (!number)
            continue;
        rc.line += NumberPrefix(*number) + PadRight(blocksTimesTen(rs.field(F606::blocks), QStringLiteral("10")), 5);
        rc.endItem(6);
    }
    rc.closeLine();
}

void ReportOfMmc_707(ReportContext& rc)
{
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = tenantEntries(rc, tenant);
        if (!rs)
            continue;
        rc.write(tableTenantHeading(tenant));
        for (; !rs->eof(); rs->moveNext()) {
            if (!WordSet(rs->field(F707::entry_no)))
                continue;
            // The value is stored from 0 and shown from 1, so 4 gives "5". Unset gives "1", the
            // same as a stored 0.
            const QVariant cos = rs->field(F707::cos);
            rc.write(entryPrefix(rs->field(F707::entry_no)) + rc.label(1) + QStringLiteral(" : ") + PadRight(Trimmed(rs->field(F707::auth_code)), 15)
                     + rc.label(2) + QStringLiteral(" : ") + (ByteSet(cos) ? QString::number(cos.toInt() + 1) : QStringLiteral("1")));
        }
    }
}

void ReportOfMmc_708(ReportContext& rc)
{
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = tenantEntries(rc, tenant);
        if (!rs)
            continue;
        rc.write(tableTenantHeading(tenant));
        rc.line.clear();
        // Each tenant counts afresh. After four entries the counter would stand at 5, and the next
        // tenant's first line would break after two entries instead of three.
        rc.itemCounter = 1;
        for (; !rs->eof(); rs->moveNext()) {
            if (!WordSet(rs->field(F708::entry_no)))
                continue;
            rc.line += entryPrefix(rs->field(F708::entry_no)) + PadRight(Trimmed(rs->field(F708::code)), 17);
            rc.endItem(3);
        }
        rc.closeLine();
    }
}

void ReportOfMmc_728(ReportContext& rc)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 728 ORDER By entry_no"));
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant entry = rs->field(F728::entry_no);
        if (!WordSet(entry))
            continue;
        // The entry number is shown as stored, without the 1 that entryPrefix() adds, and padded
        // to 4 instead of 3.
        rc.write(QStringLiteral("(") + PadRight(entry.toString(), 4) + QStringLiteral(") ")
                 + PadRight(rc.label(1) + QStringLiteral(": ") + Trimmed(rs->field(F728::number)), 32) + rc.label(2)
                 + QStringLiteral(": ") + Trimmed(rs->field(F728::name)));
    }
}

} // namespace q40::reports
