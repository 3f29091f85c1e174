// The reports of the 700 group: DID Translation, Authorisation Codes and Account Codes.
#include "mmc/700/reports_700.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"

namespace q40::reports {

using print::PadRight;
using print::Spaces;

namespace {

constexpr int kTextAllStations = 10001;
constexpr int kTextRingPlan = 8177;
constexpr int kAllStationsPort = 2000;
constexpr int kUnsetPort = 32767;

// A port for which no station number is found prints the "none" text instead of an empty column.
QString numberOrNone(ReportContext& rc, int port)
{
    return rc.stationNumber(port).value_or(rc.text(kTextNone));
}

// The destination of the entry's own port.
QString entryDestination(ReportContext& rc, const QVariant& port)
{
    // Null is tested first because toInt() on a null value returns 0, which would then be looked
    // up as a real port.
    if (port.isNull() || port.toInt() == kUnsetPort)
        return rc.text(kTextNone);
    // Port 2000 is the mark the import stores for all stations, so it must be caught before the
    // station lookup.
    if (port.toInt() == kAllStationsPort)
        return rc.text(kTextAllStations);
    return numberOrNone(rc, port.toInt());
}

// The destination of a ring plan by its kind and value.
QString ringPlanDestination(ReportContext& rc, const QVariant& kind, const QVariant& value)
{
    // An unset kind or kind 0 means no destination, whatever the value field holds.
    if (!ByteSet(kind) || kind.toInt() == 0)
        return rc.text(kTextNone);
    const int x = value.isNull() ? -1 : value.toInt();
    switch (kind.toInt()) {
    // For the letters the kind alone decides and the value is ignored.
    case 4: return QStringLiteral("B");
    case 16: return QStringLiteral("A");
    case 15: return QStringLiteral("D");
    case 14: return UnpackDigitWord(x);
    // Reverses the import, which stores groups as offsets: value 3 with kind 2 is looked up as
    // gGroupPortBase1 + 3. Kinds 1 and 9 hold the full port and use the default branch.
    case 2: return numberOrNone(rc, gGroupPortBase1 + x);
    case 3: return numberOrNone(rc, gGroupPortBase2 + x);
    default: return numberOrNone(rc, x);
    }
}

} // namespace

// Prints tenants 0 and 1 in turn, with several lines for each entry. A tenant without records gets
// its heading and the "no entry" text on one line.
void ReportOfMmc_714(ReportContext& rc)
{
    const QString indent = Spaces(6);
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 714 WHERE tenant_no = ? ORDER BY entry_no "),
                                           {tenant});
        const QString heading = ReportContext::tenantHeading(tenant);
        if (rs->recordCount() == 0) {
            rc.write(heading + rc.text(kTextNoEntry));
            continue;
        }
        rc.write(heading);
        for (; !rs->eof(); rs->moveNext()) {
            const QVariant entry = rs->field(F714::entry_no);
            // A record without an entry number has no place in the list and is passed over.
            if (!WordSet(entry))
                continue;
            // Entry numbers are stored from 0 and shown from 1, so entry 0 prints as "(1  ) ".
            rc.write(QStringLiteral("(") + PadRight(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ")
                     + rc.labelled(1, 15) + PadRight(Trimmed(rs->field(F714::incom_digit)), 20) + rc.labelled(14, 15)
                     + Trimmed(rs->field(F714::name)));
            const QVariant count = rs->field(F714::digit_count);
            rc.write(indent + rc.labelled(17, 12) + PadRight(ByteSet(count) ? count.toString() : QString(), 8)
                     + rc.labelled(16, 12) + PadRight(entryDestination(rc, rs->field(F714::port)), 8) + rc.labelled(15, 12)
                     + PadRight(CodeText(rc, rs->field(F714::option), 19), 8));
            rc.write(indent + rc.labelled(19, 12) + PadRight(CodeText(rc, rs->field(F714::flag1), 20), 8) + rc.labelled(20, 12)
                     + PadRight(CodeText(rc, rs->field(F714::flag2), 20), 8));
            rc.write(indent + rc.labelled(21, 12) + PadRight(CodeText(rc, rs->field(F714::flag3), 20), 8));
            QString line = indent + PadRight(rc.text(kTextRingPlan), 10);
            for (int plan = 1; plan <= 6; ++plan) {
                // Relies on the six kind fields, and likewise the six value fields, having
                // consecutive positions: plan 4 reads dest_kind1 + 3 and dest_value1 + 3.
                line += QStringLiteral("(%1) ").arg(plan)
                        + PadRight(ringPlanDestination(rc, rs->field(F714::dest_kind1 + plan - 1), rs->field(F714::dest_value1 + plan - 1)), 8);
                // Plans 1 to 3 go out here, and plans 4 to 6 after the loop. The new line starts
                // with 16 blanks, the indent of 6 plus the 10 places of the title, so both lines
                // align.
                if (plan == 3) {
                    rc.write(line);
                    line = Spaces(16);
                }
            }
            rc.write(line);
        }
    }
}

void ReportOfMmc_707(ReportContext& rc)
{
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = TenantEntries(rc, tenant);
        // Without a recordset the tenant is skipped before its table heading is written.
        if (!rs)
            continue;
        rc.write(TableTenantHeading(tenant));
        for (; !rs->eof(); rs->moveNext()) {
            if (!WordSet(rs->field(F707::entry_no)))
                continue;
            const QVariant cos = rs->field(F707::cos);
            // The class is stored from 0 and shown from 1: a stored 4 prints 5. An unset class
            // prints 1, the same as a stored 0.
            rc.write(EntryPrefix(rs->field(F707::entry_no)) + rc.label(1) + QStringLiteral(" : ") + PadRight(Trimmed(rs->field(F707::auth_code)), 15)
                     + rc.label(2) + QStringLiteral(" : ") + (ByteSet(cos) ? QString::number(cos.toInt() + 1) : QStringLiteral("1")));
        }
    }
}

void ReportOfMmc_708(ReportContext& rc)
{
    for (int tenant = 0; tenant <= 1; ++tenant) {
        auto rs = TenantEntries(rc, tenant);
        if (!rs)
            continue;
        rc.write(TableTenantHeading(tenant));
        // The line and counter are reset for each tenant, so codes of tenant 1 do not continue a
        // line of tenant 0.
        rc.line.clear();
        rc.itemCounter = 1;
        for (; !rs->eof(); rs->moveNext()) {
            if (!WordSet(rs->field(F708::entry_no)))
                continue;
            rc.line += EntryPrefix(rs->field(F708::entry_no)) + PadRight(Trimmed(rs->field(F708::code)), 17);
            // Codes are collected three to a line, so seven codes take lines of 3, 3 and 1.
            // closeLine after the loop is needed for the last of these.
            rc.endItem(3);
        }
        rc.closeLine();
    }
}

} // namespace q40::reports
