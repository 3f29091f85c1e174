// Extension List, Extension Details and Key Programming.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/key_texts.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"
#include "print/reports/report_layouts.h"
#include <vector>

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;

namespace {

constexpr int kTextNoEntry = 2247;
// Also the number of consecutive fields read from F301::value1 onwards.
constexpr int kRingPlans = 6;
constexpr int kKeyFunctionFamily = 7223;

// The station types (100) and the ring plans (301) both lead with the port.
static_assert(F100::port_no == F301::port_no);

// The ports of the first table in port order, or of the second when the first is empty.
std::vector<int> portsOf(db::Recordset& first, db::Recordset& second)
{
    // The two tables are not merged: with types for ports 1 and 2 and ring plans for 2 and 3, the
    // result is 1 and 2. Reading either table through F100::port_no relies on the assertion above.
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
    // A successful search leaves the recordset on the port's record, and the callers read its
    // fields from there.
    rs.findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    return !rs.noMatch();
}

} // namespace

// Walks the recordset that BuildReport opens for an MMC whose layout does not read its own tables.
// Items gather in rc.line, with endItem called after each one.
void ReportOfMmc_104(ReportContext& rc)
{
    db::Recordset& rs = rc.main();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto number = rc.stationNumber(rs.field(F104::port_no));
        // Skipped before anything is added to the line, so a port without a station number takes
        // up no place in it.
        if (!number)
            continue;
        rc.line += NumberPrefix(*number) + PadRight(Trimmed(rs.field(F104::name)), 17);
        rc.endItem(3);
    }
    rc.closeLine();
}

// Opens both tables itself instead of using rc.main(), because stations are also listed when table
// 100 is empty and ring plans exist. Each station with a number gets one line: prefix, type, then
// its ring plans.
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
        // The search comes first in the condition because it positions the record that the field
        // is read from. A port with no type record, or with the type unset, is shown with the text
        // of item 0.
        const int type = findPort(*types, port) && ByteSet(types->field(F100::station_type)) ? types->field(F100::station_type).toInt() : 0;
        line += PadRight(rc.itemText(type), 17);
        const bool hasPlans = findPort(*ringPlans, port);
        for (int r = 1; r <= kRingPlans; ++r) {
            // Plan 1 is read from value1 itself and plan 3 two fields further on.
            const QVariant value = hasPlans ? ringPlans->field(F301::value1 + r - 1) : QVariant();
            // Plans are stored from 0 and printed from 1, so a stored 4 appears as plan 5. A
            // missing record or an unset value prints as "01".
            const QString shown = ByteSet(value) ? TwoDigits(value.toInt() + 1) : QStringLiteral("01");
            line += PadRight(QStringLiteral("RP%1:").arg(r) + shown, 9);
        }
        rc.write(line);
    }
}

// Works in two passes: the first collects the ports that have keys, the second reads each port's
// keys and writes them under the station's prefix. The function names come from one recordset
// opened at the start and searched for each key.
void ReportOfMmc_722(ReportContext& rc)
{
    auto functions = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ?"),
                                                 {kKeyFunctionFamily});
    const auto functionName = [&functions](int code) {
        QString name;
        const auto criteria = db::Criteria::eq(QStringLiteral("Id"), code);
        if (functions->recordCount() == 0)
            return name;
        // Several rows may share an Id, so the search runs through all of them: the last
        // applicable row gives the name, and without one the name stays empty.
        for (functions->findFirst(criteria); !functions->noMatch(); functions->findNext(criteria))
            if (IsRowApplicable(*functions))
                name = GetFieldText(*functions).trimmed();
        return name;
    };

    std::vector<int> ports;
    {
        auto all = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 722 ORDER BY port_no,key_no"));
        for (; !all->eof(); all->moveNext()) {
            const int port = all->field(F722::port_no).toInt();
            // The query orders by port, so comparing with the last port kept is enough to drop
            // repeats: 1, 1, 2 becomes 1, 2.
            if (ports.empty() || ports.back() != port)
                ports.push_back(port);
        }
    }
    for (const int port : ports) {
        const auto number = rc.stationNumber(port);
        if (!rc.device(port) || !number)
            continue;
        rc.write(NumberPrefix(*number));
        // The prefix has a line to itself, so counter and line are set afresh here for the keys;
        // the leading space indents them, and endItem is given the same indent.
        rc.itemCounter = 1;
        rc.line = QStringLiteral(" ");
        auto keys = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 722 WHERE port_no = ? ORDER BY key_no"), {port});
        if (keys->recordCount() == 0)
            continue;
        for (; !keys->eof(); keys->moveNext()) {
            const QVariant code = keys->field(F722::func);
            // Keys without a function code are passed over before endItem, so they do not use up a
            // place in the line.
            if (!ByteSet(code))
                continue;
            const QVariant value = keys->field(F722::value);
            // An unset value leaves an empty text, which is still padded to 7 below so that the
            // following keys stay in their columns.
            const QString shown = WordSet(value)
                                      ? GetExtenderKey(std::uint8_t(code.toInt()), std::int16_t(value.toInt()), 0)
                                      : QString();
            // Key numbers are stored from 0 and printed from 1. The name takes 11 characters and
            // the value 7; a longer text is kept whole and pushes the rest of the line to the
            // right.
            rc.line += TwoDigits(keys->field(F722::key_no).toInt() + 1) + QLatin1Char('(') + PadRight(functionName(code.toInt()), 11)
                       + PadRight(shown, 7) + QStringLiteral(")     ");
            rc.endItem(3, QStringLiteral(" "));
        }
        rc.write(rc.line);
        // Emptied so that this station's keys do not run into what is written next.
        rc.line.clear();
    }
}

} // namespace q40::reports
