// Trunk List and DID Translation.
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"
#include "print/reports/report_layouts.h"
#include <vector>

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;
using print::Spaces;

namespace {

constexpr int kTextNoEntry = 2247;
constexpr int kTextNone = 10000;
constexpr int kTextAllStations = 10001;
constexpr int kTextRingPlan = 8177;
constexpr int kTextFirstName = 8517;
constexpr int kTextSecondName = 8518;
constexpr int kAllStationsPort = 2000;
constexpr int kUnsetPort = 32767;

// The trunk names (404) and descriptions (405) share one layout: the port, then its text.
static_assert(F404::port_no == F405::port_no && F404::name == F405::description);

// Serves both tables, since the static_assert above pins the port and the text to the same
// positions in each. No records, no match and a Null text all give an empty string.
QString textOfPort(db::Recordset& rs, int port)
{
    if (rs.recordCount() == 0)
        return {};
    rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    return rs.noMatch() ? QString() : Trimmed(rs.field(F404::name));
}

QString numberOrNone(ReportContext& rc, int port)
{
    return rc.stationNumber(port).value_or(rc.text(kTextNone));
}

// The destination of the entry's own port.
QString entryDestination(ReportContext& rc, const QVariant& port)
{
    // The special ports are sorted out before the number plan is asked: Null or 32767 gives text
    // 10000, and 2000 gives text 10001.
    if (port.isNull() || port.toInt() == kUnsetPort)
        return rc.text(kTextNone);
    if (port.toInt() == kAllStationsPort)
        return rc.text(kTextAllStations);
    return numberOrNone(rc, port.toInt());
}

// The destination of a ring plan by its kind and value.
QString ringPlanDestination(ReportContext& rc, const QVariant& kind, const QVariant& value)
{
    if (!ByteSet(kind) || kind.toInt() == 0)
        return rc.text(kTextNone);
    const int x = value.isNull() ? -1 : value.toInt();
    // Kinds 4, 16 and 15 give a fixed letter and ignore the value. Kinds 2 and 3 add the value to
    // a port base, so value 3 under kind 2 looks up port gGroupPortBase1 + 3. A kind without a
    // case of its own takes the value as the port itself.
    switch (kind.toInt()) {
    case 4: return QStringLiteral("B");
    case 16: return QStringLiteral("A");
    case 15: return QStringLiteral("D");
    case 14: return UnpackDigitWord(x);
    case 2: return numberOrNone(rc, gGroupPortBase1 + x);
    case 3: return numberOrNone(rc, gGroupPortBase2 + x);
    default: return numberOrNone(rc, x);
    }
}

// The value texts of a field follow one another from `base`: with base 20 a stored 1 reads text
// 21, while 0, Null and 255 all read text 20.
QString codeText(ReportContext& rc, const QVariant& code, int base)
{
    return rc.itemText(ByteSet(code) ? code.toInt() + base : base);
}

} // namespace

void ReportOfMmc_404(ReportContext& rc)
{
    auto first = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 404 ORDER BY port_no"));
    auto second = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 405 ORDER BY port_no"));
    // One table with records is enough to go on; textOfPort() gives an empty text for the other.
    if (first->recordCount() == 0 && second->recordCount() == 0) {
        rc.write(rc.text(kTextNoEntry));
        return;
    }
    // 404 decides which ports are listed whenever it holds records; 405 does so only when 404 is
    // empty.
    db::Recordset& source = first->recordCount() > 0 ? *first : *second;
    // The ports are copied out first because textOfPort() searches the same record set and moves
    // its cursor, which would upset a loop running over it.
    std::vector<int> ports;
    for (source.moveFirst(); !source.eof(); source.moveNext())
        if (!source.field(F404::port_no).isNull())
            ports.push_back(source.field(F404::port_no).toInt());
    for (const int port : ports) {
        const auto number = rc.stationNumber(port);
        if (!number)
            continue;
        rc.write(NumberPrefix(*number) + rc.text(kTextFirstName) + QStringLiteral(" : ")
                 + PadRight(textOfPort(*first, port), 20) + rc.text(kTextSecondName) + QStringLiteral(" : ")
                 + textOfPort(*second, port));
    }
}

// Writes a heading for each tenant and six lines for each numbered entry: one with digits and
// name, one with count, destination and option, two with the flags and two with the ring plans.
// Unset fields are still padded to their width, which keeps the columns in line.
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
            if (!WordSet(entry))
                continue;
            rc.write(QStringLiteral("(") + PadRight(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ")
                     + rc.labelled(1, 15) + PadRight(Trimmed(rs->field(F714::incom_digit)), 20) + rc.labelled(14, 15)
                     + Trimmed(rs->field(F714::name)));
            const QVariant count = rs->field(F714::digit_count);
            rc.write(indent + rc.labelled(17, 12) + PadRight(ByteSet(count) ? count.toString() : QString(), 8)
                     + rc.labelled(16, 12) + PadRight(entryDestination(rc, rs->field(F714::port)), 8) + rc.labelled(15, 12)
                     + PadRight(codeText(rc, rs->field(F714::option), 19), 8));
            rc.write(indent + rc.labelled(19, 12) + PadRight(codeText(rc, rs->field(F714::flag1), 20), 8) + rc.labelled(20, 12)
                     + PadRight(codeText(rc, rs->field(F714::flag2), 20), 8));
            rc.write(indent + rc.labelled(21, 12) + PadRight(codeText(rc, rs->field(F714::flag3), 20), 8));
            QString line = indent + PadRight(rc.text(kTextRingPlan), 10);
            for (int plan = 1; plan <= 6; ++plan) {
                // Steps through consecutive field positions: plan 3 reads dest_kind1 + 2 and
                // dest_value1 + 2. The six kinds, and likewise the six values, must therefore stay
                // adjacent and in order in F714.
                line += QStringLiteral("(%1) ").arg(plan)
                        + PadRight(ringPlanDestination(rc, rs->field(F714::dest_kind1 + plan - 1), rs->field(F714::dest_value1 + plan - 1)), 8);
                if (plan == 3) {
                    rc.write(line);
                    // 16 blanks equal the indent of 6 plus the title's width of 10, so plans 4 to
                    // 6 stand under 1 to 3. The write after the loop sends this second line out.
                    line = Spaces(16);
                }
            }
            rc.write(line);
        }
    }
}

} // namespace q40::reports
