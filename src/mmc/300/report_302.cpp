// The report of the pickup groups: Pickup Groups.
#include "mmc/300/report_302.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;

void ReportOfMmc_302(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto number = rc.stationNumber(rs.field(F302::port_no));
        // A port without a station number takes no place among the five items of a line.
        if (!number)
            continue;
        const QVariant group = rs.field(F302::call_limit);
        // Groups are stored from 0 and printed from 1: a stored 4 prints as 5.
        rc.line += NumberPrefix(*number)
                   + PadRight(WordSet(group) ? QString::number(group.toInt() + 1) : rc.text(kTextNone), 8);
        rc.endItem(5);
    }
    // With seven items, the last two still wait in the line here.
    rc.closeLine();
}

} // namespace q40::reports
