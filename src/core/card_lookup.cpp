#include "core/card_lookup.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "platform/db/db_error.h"

namespace q40 {

namespace {

constexpr int kPhysicalCabinets = 2;  // cabinets 0 and 1 hold cards
constexpr int kCardSlots = 6;         // in slots 0 to 5

QVariant notNull(const QVariant& value, const char* field)
{
    if (value.isNull())
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("%1 is Null").arg(QLatin1String(field)));
    return value;
}

// The applicability fields as stored: this reader does not trim them.
bool appliesAsStored(const db::Recordset& rs)
{
    return IsApplicable(rs.field(QStringLiteral("country")).toString(), rs.field(QStringLiteral("System")).toString(),
                        rs.field(QStringLiteral("Version")).toString());
}

} // namespace

CardLookupScope::CardLookupScope() {}

CardLookupScope::~CardLookupScope() {}

QString GetCardName(int cardId)
{
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM card_define"));
    const auto byCode = db::Criteria::eq(QStringLiteral("card_id"), cardId);
    for (rs->findFirst(byCode); !rs->noMatch(); rs->findNext(byCode)) {
        if (IsRowApplicable(*rs))
            return notNull(rs->field(QStringLiteral("Name")), "card_define.Name").toString();
    }
    return {};
}

int GetCardOfPort(int port)
{
    auto ranges = ReferenceDatabase()
                      .openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ?"), {gSystemIndex});
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!appliesAsStored(*ranges))
            continue;
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        const int end = ranges->field(QStringLiteral("End")).toInt();
        if (port < start || port > end)
            continue;
        const int cabinet = ranges->field(QStringLiteral("cabinet")).toInt();
        const int slot = ranges->field(QStringLiteral("slot")).toInt();
        if (cabinet >= kPhysicalCabinets || slot >= kCardSlots)
            return -1;
        auto cards = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 806"));
        cards->findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet) &&
                         db::Criteria::eq(QStringLiteral("slot_no"), slot));
        if (cards->noMatch())
            return -1;
        return static_cast<std::int16_t>(notNull(cards->field(QStringLiteral("card_id")), "806.card_id").toInt());
    }
    return -1;
}

} // namespace q40
