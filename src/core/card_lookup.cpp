/*
 * Finds the name of a card type and the card that holds a port. A port is matched to a range of
 * port_info, whose cabinet and slot lead to a card_id of table 806. What was read sits in a
 * CardSnapshot, made for one call when no CardLookupScope lives and otherwise kept in gSnapshot
 * until the outermost scope ends. Table changes made after the reading therefore do not show
 * within that scope.
 */
#include "core/card_lookup.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "platform/db/db_error.h"

#include <map>
#include <optional>
#include <vector>

namespace q40 {

namespace {

constexpr int kPhysicalCabinets = 2;  // cabinets 0 and 1 hold cards
constexpr int kCardSlots = 6;         // in slots 0 to 5

// Without this check a Null would convert to 0 or an empty text and pass for a real card code or
// name.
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

// The applicable port ranges of port_info, in table order; the cards of table 806 by cabinet
// and slot (the first row of each, as a find gives it), read when a port first needs them.
struct CardSnapshot {
    struct Range {
        int start;
        int end;
        int cabinet;
        int slot;
    };
    std::vector<Range> ranges;
    // No value means table 806 was not read yet; an empty map means it was read and gave no usable
    // row, so it is not read again.
    std::optional<std::map<std::pair<int, int>, QVariant>> cards;

    static CardSnapshot read()
    {
        CardSnapshot s;
        auto ranges = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ?"),
                                                        {gSystemIndex});
        for (; !ranges->eof(); ranges->moveNext()) {
            if (!appliesAsStored(*ranges))
                continue;
            s.ranges.push_back({ranges->field(QStringLiteral("Start")).toInt(), ranges->field(QStringLiteral("End")).toInt(),
                                ranges->field(QStringLiteral("cabinet")).toInt(),
                                ranges->field(QStringLiteral("slot")).toInt()});
        }
        return s;
    }

    void readCards()
    {
        std::map<std::pair<int, int>, QVariant> byPlace;
        auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 806"));
        for (; !rs->eof(); rs->moveNext()) {
            const QVariant cabinet = rs->field(QStringLiteral("cabinet_no"));
            const QVariant slot = rs->field(QStringLiteral("slot_no"));
            if (cabinet.isNull() || slot.isNull())
                continue;   // a find by cabinet and slot never matches Null
            // A later row for the same place is ignored. A Null card_id is stored as it is and
            // raises an error only when a port of that slot is looked up.
            byPlace.try_emplace({cabinet.toInt(), slot.toInt()}, rs->field(QStringLiteral("card_id")));
        }
        // Set only after the whole table was read, so a database error halfway leaves no partial
        // map and the next lookup reads again.
        cards = std::move(byPlace);
    }

    int cardOf(int port)
    {
        // The first range that contains the port decides, even when it leads to -1; later
        // overlapping ranges are not tried.
        for (const Range& r : ranges) {
            if (port < r.start || port > r.end)
                continue;
            if (r.cabinet >= kPhysicalCabinets || r.slot >= kCardSlots)
                return -1;
            if (!cards)
                readCards();
            const auto card = cards->find({r.cabinet, r.slot});
            if (card == cards->end())
                return -1;
            // The code is narrowed to signed 16 bits, so a stored 40000 comes back as -25536.
            return static_cast<std::int16_t>(notNull(card->second, "806.card_id").toInt());
        }
        return -1;
    }
};

int gScopes = 0;
std::optional<CardSnapshot> gSnapshot;

} // namespace

CardLookupScope::CardLookupScope() { ++gScopes; }

CardLookupScope::~CardLookupScope()
{
    // An inner scope that ends leaves the snapshot to the outer one; the next outermost scope
    // reads afresh.
    if (--gScopes == 0)
        gSnapshot.reset();
}

QString GetCardName(int cardId)
{
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM card_define"));
    const auto byCode = db::Criteria::eq(QStringLiteral("card_id"), cardId);
    // The first applicable row ends the search: if its Name is Null an error is raised, and later
    // rows are not tried. Scopes have no effect here, the table is opened on every call.
    for (rs->findFirst(byCode); !rs->noMatch(); rs->findNext(byCode)) {
        if (IsRowApplicable(*rs))
            return notNull(rs->field(QStringLiteral("Name")), "card_define.Name").toString();
    }
    return {};
}

int GetCardOfPort(int port)
{
    if (gScopes == 0) {
        CardSnapshot once = CardSnapshot::read();
        return once.cardOf(port);
    }
    // Read at the first lookup, so a scope in which no port is looked up reads nothing.
    if (!gSnapshot)
        gSnapshot = CardSnapshot::read();
    return gSnapshot->cardOf(port);
}

bool IsCardLeftOutInCountry(int cardId, int countryId)
{
    return countryId == 1 ? (cardId == 50 || cardId == 51) : (cardId == 48 || cardId == 49);
}

} // namespace q40
