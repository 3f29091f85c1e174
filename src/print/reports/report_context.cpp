/*
 * Carries what a report layout needs while it writes: the open record sets, the number plan read
 * once into a hash, and a line buffer with an item counter. A layout appends pieces to `line` and
 * calls endItem() after an item, which sends full lines to the document; closeLine() sends the
 * remainder. Station numbers and devices are looked up in the hash, while labels and value texts
 * come from the record sets opened for the MMC.
 */
#include "print/reports/report_context.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "print/print_text.h"

namespace q40::reports {

ReportContext::ReportContext(print::PreviewDocument& document, int mmc) : document_(document), mmc_(mmc)
{
    valueList_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
    labels_ = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
    auto plan = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
    for (; !plan->eof(); plan->moveNext()) {
        const QVariant port = plan->field(F724::port_no);
        // The first record of a port wins; QHash::insert() would otherwise replace it with a later
        // duplicate. A Null port is skipped because toInt() would turn it into port 0.
        if (port.isNull() || plan_.contains(port.toInt()))
            continue;
        plan_.insert(port.toInt(), {plan->field(F724::Device), plan->field(F724::tenant1_no), plan->field(F724::tenant2_no)});
    }
}

void ReportContext::write(const QString& text)
{
    document_.addParagraph(text);
}

void ReportContext::writeLine(const QString& restart)
{
    write(line);
    line = restart;
}

void ReportContext::endItem(int perLine, const QString& restart)
{
    // The counter starts at 1 and is tested before it goes up, so with perLine 3 the line goes out
    // after items 3, 6 and 9.
    if (itemCounter % perLine == 0)
        writeLine(restart);
    ++itemCounter;
}

void ReportContext::closeLine()
{
    // The item counter is left as it is, so a layout that starts a second block must set it back
    // to 1 itself.
    if (print::HoldsMoreThanSpaces(line))
        write(line);
    line.clear();
}

QString ReportContext::text(int textId)
{
    return LoadTitleString(textId);
}

QString ReportContext::label(int textId)
{
    return GetItemText(*labels_, textId);
}

QString ReportContext::itemText(int code)
{
    return GetItemText(*valueList_, code);
}

QString ReportContext::labelled(int labelId, int width)
{
    return print::PadRight(label(labelId), width) + QStringLiteral(": ");
}

std::optional<QString> ReportContext::stationNumber(int port, int tenant) const
{
    const auto it = plan_.constFind(port);
    if (it == plan_.constEnd())
        return std::nullopt;
    const QString number = Trimmed(tenant == 0 ? it->tenant1 : it->tenant2);
    if (number.isEmpty())
        return std::nullopt;
    return number;
}

std::optional<QString> ReportContext::stationNumber(const QVariant& port, int tenant) const
{
    // Without this test a Null would become 0 and give the number of port 0.
    if (port.isNull())
        return std::nullopt;
    return stationNumber(port.toInt(), tenant);
}

std::optional<int> ReportContext::device(int port) const
{
    const auto it = plan_.constFind(port);
    if (it == plan_.constEnd() || !ByteSet(it->device))
        return std::nullopt;
    return it->device.toInt();
}

QString ReportContext::tenantHeading(int tenantIndex)
{
    return QStringLiteral("(") + text(kTextTenant) + QString::number(tenantIndex + 1) + QLatin1Char(')');
}

QString CodeText(ReportContext& rc, const QVariant& code, int base)
{
    return rc.itemText(ByteSet(code) ? code.toInt() + base : base);
}

QString TableTenantHeading(int tenant)
{
    return QStringLiteral("(") + ReportContext::text(kTextTenant) + QString::number(tenant + 1) + QStringLiteral(") ");
}

std::unique_ptr<db::Recordset> TenantEntries(ReportContext& rc, int tenant)
{
    auto rs = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE tenant_no = ? ORDER BY entry_no").arg(rc.mmc()), {tenant});
    if (rs->recordCount() > 0)
        return rs;
    rc.write(TableTenantHeading(tenant) + rc.text(kTextNoEntry));
    return nullptr;
}

QString EntryPrefix(const QVariant& entry)
{
    return QStringLiteral("(") + print::PadRight(QString::number(entry.toInt() + 1), 3) + QStringLiteral(") ");
}

bool ByteSet(const QVariant& value)
{
    // Null is tested first, since toInt() gives 0 for it and 0 counts as a set value.
    return !value.isNull() && value.toInt() != 255;
}

bool WordSet(const QVariant& value)
{
    return !value.isNull() && value.toInt() != -1;
}

QString Trimmed(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString().trimmed();
}

QString TwoDigits(int number)
{
    // 5 becomes "05", 12 stays "12", and a negative number gets no zero, as in "-1".
    return number < 10 && number >= 0 ? QStringLiteral("0") + QString::number(number) : QString::number(number);
}

} // namespace q40::reports
