// The report of the trunks: Trunk List.
#include "mmc/400/report_404.h"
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

// The trunk names (404) and descriptions (405) share one layout: the port, then its text.
static_assert(F404::port_no == F405::port_no && F404::name == F405::description);

constexpr int kTextFirstName = 8517;
constexpr int kTextSecondName = 8518;

// Finds the port's record by search, so it moves the recordset's current position; a port without
// a record gives an empty text. Field F404::name also reads the 405 description, as the layouts
// match.
QString textOfPort(db::Recordset& rs, int port)
{
    if (rs.recordCount() == 0)
        return {};
    rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    return rs.noMatch() ? QString() : Trimmed(rs.field(F404::name));
}

} // namespace

void ReportOfMmc_404(ReportContext& rc)
{
    auto first = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 404 ORDER BY port_no"));
    auto second = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 405 ORDER BY port_no"));
    // The "no entry" text is written only when both tables are empty.
    if (first->recordCount() == 0 && second->recordCount() == 0) {
        rc.write(rc.text(kTextNoEntry));
        return;
    }
    // Table 404 decides which ports are listed as soon as it holds one record; 405 does so only
    // when 404 is empty.
    db::Recordset& source = first->recordCount() > 0 ? *first : *second;
    // The ports are collected before any line is written, because textOfPort searches these same
    // recordsets and would move the position of a loop still walking them.
    std::vector<int> ports;
    for (source.moveFirst(); !source.eof(); source.moveNext())
        if (!source.field(F404::port_no).isNull())
            ports.push_back(source.field(F404::port_no).toInt());
    for (const int port : ports) {
        const auto number = rc.stationNumber(port);
        // A port without a station number gets no line.
        if (!number)
            continue;
        rc.write(NumberPrefix(*number) + rc.text(kTextFirstName) + QStringLiteral(" : ")
                 + PadRight(textOfPort(*first, port), 20) + rc.text(kTextSecondName) + QStringLiteral(" : ")
                 + textOfPort(*second, port));
    }
}

} // namespace q40::reports
