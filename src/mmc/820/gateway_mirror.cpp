/*
 * Keeps the values shared by tables 834 and 837 in step, with one function for each direction.
 * Both edit the target record, or add it when there is none, and both take the single values from
 * one list of field pairs. The names need converting, since 834 holds each as one text and 837 as
 * a run of character codes. The record passed in is only read.
 */
#include "mmc/820/gateway_mirror.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/820/net_cells_830.h"
#include "platform/db/database.h"
#include "platform/text/codec.h"
#include <utility>

namespace q40::net830 {

namespace {

// (834 field, 837 field) of the single values both tables hold.
const std::vector<std::pair<int, int>> kSharedFields = {
    {F834::row15_high, F837::field54},
    {F834::row15_low, F837::field55},
    {F834::row16_high, F837::field56},
    {F834::row16_low, F837::field57},
    {F834::row17_value, F837::field53},
    {F834::row3_code, F837::field16},
    {F834::row20_flag, F837::field64},
};
constexpr int kSpace = 32;

QString runText(const db::Recordset& record, int first, int length)
{
    QByteArray bytes;
    // A field that gives no byte is skipped, so the codes after it move up instead of leaving a
    // gap.
    for (int i = 0; i < length; ++i) {
        if (const auto code = ByteOf(record.field(first + i)))
            bytes += char(*code);
    }
    // Decoded in one go: taken byte by byte, a character of two bytes in an ANSI code page would
    // be broken.
    return codec::fromAnsi(bytes);
}

// The text of a run goes into table 834 unless the text there reads the same without the
// run's filling blanks: 834 keeps its texts trimmed, and a run's blanks are no change.
void setRunText(db::Recordset& gateway, int field, const QString& run, bool stored)
{
    const auto unpadded = [](QString text) {
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    };
    // A newly added record has no earlier text to keep, so it takes the run as it is.
    if (stored && unpadded(gateway.field(field).toString()) == unpadded(run))
        return;
    gateway.setField(field, run);
}

} // namespace

void CopyGatewayTo837(const db::Recordset& record834)
{
    auto items = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 837 WHERE item = ?"), {0});
    if (items->eof()) {
        items->addNew();
        items->setField(F837::item, 0);
    } else {
        items->edit();
    }
    SetRun(*items, kNameField837, RunCodesOf(record834.field(F834::row1_text).toString(), kNameRun, kSpace));
    SetRun(*items, kDomainField837, RunCodesOf(record834.field(F834::row8_text).toString(), kDomainRun, kSpace));
    for (const auto& [from, to] : kSharedFields)
        items->setField(to, record834.field(from));
    items->update();
}

void CopyNetworkItemsTo834(const db::Recordset& item0)
{
    auto gateway = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 834"));
    const bool stored = !gateway->eof();
    if (stored)
        gateway->edit();
    else
        gateway->addNew();
    setRunText(*gateway, F834::row1_text, runText(item0, kNameField837, kNameRun), stored);
    setRunText(*gateway, F834::row8_text, runText(item0, kDomainField837, kDomainRun), stored);
    // The pairs name the 834 field first, so here the first of each pair is the target.
    for (const auto& [to, from] : kSharedFields)
        gateway->setField(to, item0.field(from));
    gateway->update();
}

} // namespace q40::net830
