// The reports of the 720 group: Key Programming and CLIP Translation.
#include "mmc/720/reports_720.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/key_texts.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "print/print_text.h"
#include "print/reports/report_context.h"
#include <vector>

namespace q40::reports {

using print::NumberPrefix;
using print::PadRight;

namespace {

// Writes two text reports from the configuration tables 722 and 728, handing each finished line to
// the ReportContext. The key report first gathers the ports that occur in 722, then queries the
// keys of one port at a time and takes their names from a recordset opened once for the whole
// report. Those names are stored in item_info under this number, not under 722. The list report is
// a single pass with one line per entry.
constexpr int kKeyFunctionFamily = 7223;

} // namespace

void ReportOfMmc_722(ReportContext& rc)
{
    auto functions = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ?"),
                                                 {kKeyFunctionFamily});
    // Goes through all rows with this code and does not stop at the first hit, so the last
    // applicable row gives the name. A code without an applicable row gives an empty name.
    const auto functionName = [&functions](int code) {
        QString name;
        const auto criteria = db::Criteria::eq(QStringLiteral("Id"), code);
        if (functions->recordCount() == 0)
            return name;
        for (functions->findFirst(criteria); !functions->noMatch(); functions->findNext(criteria))
            if (IsRowApplicable(*functions))
                name = GetFieldText(*functions).trimmed();
        return name;
    };

    // Duplicates are dropped by comparing with the last port only, which works because the query
    // sorts by port_no.
    std::vector<int> ports;
    {
        auto all = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 722 ORDER BY port_no,key_no"));
        for (; !all->eof(); all->moveNext()) {
            const int port = all->field(F722::port_no).toInt();
            if (ports.empty() || ports.back() != port)
                ports.push_back(port);
        }
    }
    for (const int port : ports) {
        const auto number = rc.stationNumber(port);
        if (!rc.device(port) || !number)
            continue;
        rc.write(NumberPrefix(*number));
        // Counter and indent start afresh for each port, so its first key opens a new line of
        // three.
        rc.itemCounter = 1;
        rc.line = QStringLiteral(" ");
        auto keys = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 722 WHERE port_no = ? ORDER BY key_no"), {port});
        if (keys->recordCount() == 0)
            continue;
        for (; !keys->eof(); keys->moveNext()) {
            const QVariant code = keys->field(F722::func);
            // A key without a function is left out and takes no place in the line.
            if (!ByteSet(code))
                continue;
            const QVariant value = keys->field(F722::value);
            const QString shown = WordSet(value)
                                      ? GetExtenderKey(std::uint8_t(code.toInt()), std::int16_t(value.toInt()), 0)
                                      : QString();
            // Keys are stored from 0 and shown from 1: key_no 0 prints as key 1. An empty value is
            // still padded to 7, which keeps the columns aligned.
            rc.line += TwoDigits(keys->field(F722::key_no).toInt() + 1) + QLatin1Char('(') + PadRight(functionName(code.toInt()), 11)
                       + PadRight(shown, 7) + QStringLiteral(")     ");
            rc.endItem(3, QStringLiteral(" "));
        }
        // Writes what endItem left over when the number of keys is not a multiple of three.
        rc.write(rc.line);
        rc.line.clear();
    }
}

void ReportOfMmc_728(ReportContext& rc)
{
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 728 ORDER By entry_no"));
    for (; !rs->eof(); rs->moveNext()) {
        const QVariant entry = rs->field(F728::entry_no);
        if (!WordSet(entry))
            continue;
        // Label and number are padded together to 32, so the second label starts in the same
        // column on each line.
        rc.write(QStringLiteral("(") + PadRight(entry.toString(), 4) + QStringLiteral(") ")
                 + PadRight(rc.label(1) + QStringLiteral(": ") + Trimmed(rs->field(F728::number)), 32) + rc.label(2)
                 + QStringLiteral(": ") + Trimmed(rs->field(F728::name)));
    }
}

} // namespace q40::reports
