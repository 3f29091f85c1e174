// The reports of the extensions: Extension List and Extension Details.
#include "mmc/100/reports_100.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"
#include <vector>

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;

namespace {

constexpr int kRingPlans = 6;

// The station types (100) and the ring plans (301) both lead with the port.
static_assert(F100::port_no == F301::port_no);

// The ports of the first table in port order, or of the second when the first is empty.
std::vector<int> portsOf(db::Recordset& first, db::Recordset& second)
{
    db::Recordset& source = first.recordCount() > 0 ? first : second;
    std::vector<int> ports;
    for (source.moveFirst(); !source.eof(); source.moveNext())
        if (!source.field(F100::port_no).isNull())
            ports.push_back(source.field(F100::port_no).toInt());
    return ports;
}

// The record of a port in a set ordered by port; false when there is none.
bool findPort(db::Recordset& rs, int port)
{
    if (rs.recordCount() == 0)
        return false;
    rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    return !rs.noMatch();
}

} // namespace

void ReportOfMmc_104(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto number = rc.stationNumber(rs.field(F104::port_no));
        if (!number)
            continue;
        rc.line += NumberPrefix(*number) + PadRight(Trimmed(rs.field(F104::name)), 17);
        rc.endItem(3);
    }
    rc.closeLine();
}

void ReportOfMmc_100(ReportContext& rc)
{
    auto types = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 100 ORDER BY port_no"));
    auto ringPlans = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 301 ORDER BY port_no"));
    if (types->recordCount() == 0 && ringPlans->recordCount() == 0) {
        rc.write(rc.text(kTextNoEntry));
        return;
    }
    for (const int port : portsOf(*types, *ringPlans)) {
        const auto number = rc.stationNumber(port);
        if (!number)
            continue;
        QString line = NumberPrefix(*number) + rc.label(2) + QStringLiteral(" : ");
        const int type = findPort(*types, port) && ByteSet(types->field(F100::station_type)) ? types->field(F100::station_type).toInt() : 0;
        line += PadRight(rc.itemText(type), 17);
        const bool hasPlans = findPort(*ringPlans, port);
        for (int r = 1; r <= kRingPlans; ++r) {
            const QVariant value = hasPlans ? ringPlans->field(F301::value1 + r - 1) : QVariant();
            const QString shown = ByteSet(value) ? TwoDigits(value.toInt() + 1) : QStringLiteral("01");
            line += PadRight(QStringLiteral("RP%1:").arg(r) + shown, 9);
        }
        rc.write(line);
    }
}

} // namespace q40::reports
