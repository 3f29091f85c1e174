// Stand-ins for the core's station and card lookups, written from the same rules over the
// test configuration. They are weak: once the core's own lookups are linked in, those win.
#include "core/applicability.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "platform/db/database.h"

namespace q40 {

namespace {
// A row of table 724 holds the port in field 0, a line type code in field 1 and one number per
// tenant from field 2 on, so tenant 1 reads field 3. A null field becomes an empty string, which
// stands for no number.
QString numberField(const db::Recordset& rs, int tenant)
{
    const QVariant v = rs.field(2 + tenant);
    return v.isNull() ? QString() : v.toString().trimmed();
}
} // namespace

// Port 2000 is answered with a title string before the table is opened. Tenant 2 means either
// tenant: tenant 0's number wins, and tenant 1's is used when that one is empty. An unknown port
// and a database error both give an empty string.
__attribute__((weak)) QString GetNumberOfPort(int portNo, int tenant)
{
    if (portNo == 2000)
        return LoadTitleString(10001);
    try {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
        rs->findFirst(db::Criteria::eq(QStringLiteral("port_no"), portNo));
        if (rs->noMatch())
            return {};
        if (tenant == 2) {
            const QString first = numberField(*rs, 0);
            return first.isEmpty() ? numberField(*rs, 1) : first;
        }
        return numberField(*rs, tenant);
    } catch (const db::DbError&) {
        return {};
    }
}

// Goes through the rows in record order and returns the first port that holds the number. Tenant 2
// compares both number fields of a row.
__attribute__((weak)) int GetPortOfNumber(const QString& number, int tenant)
{
    try {
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
        for (; !rs->eof(); rs->moveNext()) {
            for (int t = 0; t < 2; ++t) {
                if ((tenant == t || tenant == 2) && rs->field(2 + t).toString() == number)
                    return rs->field(0).toInt();
            }
        }
    } catch (const db::DbError&) {
    }
    // Reached after a search without a match and after a database error alike.
    return -1;
}

__attribute__((weak)) bool CheckNumberOfLineType(int tenant, const QString& number)
{
    auto types = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = 1021"));
    for (; !types->eof(); types->moveNext()) {
        if (!IsRowApplicable(*types))
            continue;
        // Field 1 says how many codes follow from field 2 on: a count of 2 reads fields 2 and 3.
        QList<int> codes;
        for (int k = 0; k < types->field(1).toInt(); ++k)
            codes << types->field(2 + k).toInt();
        auto plan = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724"));
        for (; !plan->eof(); plan->moveNext())
            if (codes.contains(plan->field(1).toInt()) && plan->field(2 + tenant).toString() == number)
                return true;
        // The first applicable row settles the answer; later ones are not tried.
        return false;
    }
    return false;
}

__attribute__((weak)) QString GetPairPort(const QString& number, int tenant)
{
    const int port = GetPortOfNumber(number, tenant);
    auto pairs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 217"));
    pairs->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
    if (!pairs->noMatch())
        return GetNumberOfPort(pairs->field(QStringLiteral("pair_port")).toInt(), tenant);
    // A port not found as port_no may still stand in pair_port, so a pair is found from either
    // side.
    pairs->findFirst(db::Criteria::eq(QStringLiteral("pair_port"), port));
    if (!pairs->noMatch())
        return GetNumberOfPort(pairs->field(QStringLiteral("port_no")).toInt(), tenant);
    return {};
}

__attribute__((weak)) int GetCardOfPort(int port)
{
    auto ranges = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ?"),
                                              {int(gSystemIndex)});
    // Both ends belong to a range, and the first applicable range that holds the port decides.
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges) || port < ranges->field(QStringLiteral("Start")).toInt()
            || port > ranges->field(QStringLiteral("End")).toInt())
            continue;
        const int cabinet = ranges->field(QStringLiteral("cabinet")).toInt();
        const int slot = ranges->field(QStringLiteral("slot")).toInt();
        // Cabinets from 2 and slots from 6 count as having no card: slot 5 is still looked up,
        // slot 6 gives -1.
        if (cabinet >= 2 || slot >= 6)
            return -1;
        auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806"));
        cards->findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet)
                         && db::Criteria::eq(QStringLiteral("slot_no"), slot));
        return cards->noMatch() ? -1 : cards->field(QStringLiteral("card_id")).toInt();
    }
    return -1;
}

} // namespace q40
