// The reports of the 600 group: Station Groups, Internal and External Page Zones, System Speed Dial.
#include "mmc/600/reports_600.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/port_or_digits.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;
using print::Spaces;

namespace {

constexpr int kTextMember = 8004;
// The record under this port number holds the system's blocks, so the speed dial report reads it
// separately and passes over it among the ports.
constexpr int kSystemRecord = 9999;

// A member item: running number, "(", the member's number in the tenant's column (left-aligned
// in 4) or text 10000, ")"; the whole padded to 11.
QString memberItem(ReportContext& rc, const QString& running, const QVariant& port, int tenant)
{
    // A member that is not set and a port without a number in this tenant end the same way, as the
    // none text.
    const auto number = WordSet(port) ? rc.stationNumber(port.toInt(), tenant) : std::nullopt;
    const QString shown = number ? PadRight(*number, 4) : rc.text(kTextNone);
    // Member 1 with number 201 gives "01(201 )", eight characters, and three blanks fill it to 11
    // so that the items of successive lines stand in columns.
    return PadRight(running + QLatin1Char('(') + shown + QLatin1Char(')'), 11);
}

QString byteOr(const QVariant& value, const QString& unset)
{
    // The text for an unset byte is the caller's choice: 35 for the overflow time, 0 for the ring
    // and wrap times.
    return ByteSet(value) ? value.toString() : unset;
}

// A station group's destination as the sheet shows it: a port (by its number in the tenant's
// column) or packed digits.
QString groupDestination(ReportContext& rc, const QVariant& value, int tenant)
{
    return WordSet(value) ? PortOrDigitsText(value.toInt(), tenant) : rc.text(kTextNone);
}

// The heading of a paging zone: "(" + text 8000 + tenant + ") " + label 1 + " : " + zone.
QString zoneHeading(ReportContext& rc, int tenant, const QString& zone)
{
    // Tenants count from 0 in the records and from 1 on paper.
    return QStringLiteral("(") + rc.text(kTextTenant) + QString::number(tenant + 1) + QStringLiteral(") ") + rc.label(1)
           + QStringLiteral(" : ") + zone;
}

bool findZone(db::Recordset& rs, int tenant, int zone)
{
    // A hit leaves the recordset on the zone's record, and the callers read the members from
    // there, so no other search may come between.
    rs.findFirst(db::Criteria::parse(QStringLiteral("tenant_no = ? and zone_no = ?"), {tenant, zone}));
    return !rs.noMatch();
}

QString blocksTimesTen(const QVariant& blocks, const QString& unset)
{
    // A block is ten entries: 20 blocks print as 200. The unset text is printed as given, so
    // callers pass it in entries, not blocks.
    return ByteSet(blocks) ? QString::number(blocks.toInt() * 10) : unset;
}

} // namespace

// Opens a recordset of its own for each tenant, sorted by group number, instead of using the
// report's main one. Each group printed takes 15 lines: one with its number and name, four with
// settings in pairs, and ten with members.
void ReportOfMmc_601(ReportContext& rc)
{
    const QString indent = Spaces(7);
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 601 WHERE tenant_no = ? ORDER BY grp_no"), {tenant});
        const QString heading = ReportContext::tenantHeading(tenant);
        if (rs->recordCount() == 0) {
            rc.write(heading + rc.text(kTextNoEntry));
            continue;
        }
        rc.write(heading);
        for (; !rs->eof(); rs->moveNext()) {
            const QVariant index = rs->field(F601::grp_no);
            if (index.isNull())
                continue;
            // The group number is an offset from the first group port, so group 0 is the base port
            // itself. A group whose port has no number in this tenant is left out.
            const auto pilot = rc.stationNumber(gGroupPortBase1 + index.toInt(), tenant);
            if (!pilot)
                continue;
            rc.write(QStringLiteral("(") + PadRight(*pilot, 4) + QStringLiteral(") ") + rc.labelled(2, 11)
                     + Trimmed(rs->field(F601::grp_name)));
            // The left value is padded to 22 here and in the next three lines, so that the
            // right-hand labels start in one column.
            rc.write(indent + rc.labelled(3, 11) + PadRight(CodeText(rc, rs->field(F601::type), 0), 22) + rc.labelled(5, 15)
                     + byteOr(rs->field(F601::ring_time), QStringLiteral("0")));
            rc.write(indent + rc.labelled(4, 11) + PadRight(CodeText(rc, rs->field(F601::ring_mode), 10), 22) + rc.labelled(6, 15)
                     + byteOr(rs->field(F601::overflow_time), QStringLiteral("35")));
            rc.write(indent + rc.labelled(7, 11) + PadRight(groupDestination(rc, rs->field(F601::overflow_dest), tenant), 22)
                     + rc.labelled(8, 15) + byteOr(rs->field(F601::wrap_time), QStringLiteral("0")));
            rc.write(indent + rc.labelled(9, 11) + PadRight(CodeText(rc, rs->field(F601::queue_option), 20), 22) + rc.labelled(10, 15)
                     + CodeText(rc, rs->field(F601::announcement), 20));
            // Indent 7, label 11 and the colon with its blank make 20 characters, the indent of
            // the continuation lines.
            QString line = indent + PadRight(rc.text(kTextMember), 11) + QStringLiteral(": ");
            for (int m = 1; m <= 48; ++m) {
                line += memberItem(rc, TwoDigits(m), rs->field(F601::member1 + m - 1), tenant);
                // Lines break after members 5, 10 and so on up to 45; members 46 to 48 go out with
                // the write after the loop.
                if (m % 5 == 0 && m <= 45) {
                    rc.write(line);
                    line = Spaces(20);
                }
            }
            rc.write(line);
        }
    }
}

// Goes through five zones for each of two tenants by key, so a zone without a record still prints
// its heading, followed by the no-entry text.
void ReportOfMmc_604(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    for (int tenant = 0; tenant <= 1; ++tenant) {
        for (int zone = 0; zone <= 4; ++zone) {
            const bool found = findZone(rs, tenant, zone);
            // The fifth zone is zone 0 of the system's numbering.
            rc.write(zoneHeading(rc, tenant, QString::number(zone == 4 ? 0 : zone + 1)));
            if (!found) {
                rc.write(rc.text(kTextNoEntry));
                continue;
            }
            QString line = rc.text(kTextMember) + QStringLiteral(" : ");
            for (int m = 1; m <= 99; ++m) {
                line += memberItem(rc, TwoDigits(m), rs.field(F604::member1 + m - 1), tenant);
                // Sixteen full lines of six end at member 96, and the write after the loop prints
                // 97 to 99. Unset members print too, so a zone that is found takes 17 member
                // lines.
                if (m % 6 == 0 && m <= 96) {
                    rc.write(line);
                    line = Spaces(9);
                }
            }
            rc.write(line);
        }
    }
}

// These zones print under their stored numbers 5 to 8, unlike those of MMC 604, where the stored
// number is shifted by one. The eight members fill two lines of four.
void ReportOfMmc_605(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    for (int tenant = 0; tenant <= 1; ++tenant) {
        for (int zone = 5; zone <= 8; ++zone) {
            const bool found = findZone(rs, tenant, zone);
            rc.write(zoneHeading(rc, tenant, QString::number(zone)));
            if (!found) {
                rc.write(rc.text(kTextNoEntry));
                continue;
            }
            QString line = rc.text(kTextMember) + QStringLiteral(" : ");
            for (int m = 1; m <= 8; ++m) {
                line += memberItem(rc, QString::number(m), rs.field(F605::member1 + m - 1), tenant);
                if (m % 4 == 0) {
                    rc.write(line);
                    line = Spaces(9);
                }
            }
            // Every zone ends with a line of the indent alone.
            rc.write(line);
        }
    }
}

void ReportOfMmc_606(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), kSystemRecord));
    // Without a system record, or with its blocks unset, the system shows 200 entries.
    const QString system = rs.noMatch() ? QStringLiteral("200") : blocksTimesTen(rs.field(F606::blocks), QStringLiteral("200"));
    rc.write(rc.label(301) + QStringLiteral(" = ") + system);
    rc.line.clear();
    // The search above moved the current record, so the pass over the ports has to start again
    // from the first.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const QVariant port = rs.field(F606::port_no);
        if (port.isNull() || port.toInt() == kSystemRecord)
            continue;
        const auto number = rc.stationNumber(port);
        if (!number)
            continue;
        // A port whose blocks are unset prints 10, the entries of a single block.
        rc.line += NumberPrefix(*number) + PadRight(blocksTimesTen(rs.field(F606::blocks), QStringLiteral("10")), 5);
        rc.endItem(6);
    }
    // The ports left over after the last full line of six are still in the line and go out here.
    rc.closeLine();
}

} // namespace q40::reports
