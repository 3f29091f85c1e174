#include "link/record_layout.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/change_stamp.h"
#include "platform/db/database.h"
#include <map>
#include <array>

namespace q40::link {

namespace {

constexpr int kTableColumn = F_db_info::table;
constexpr int kFieldCountColumn = F_db_info::field_count;
constexpr int kRecordLengthColumn = F_db_info::record_length;
constexpr int kFirstWidthColumn = F_db_info::width0;

enum Directions { ReceiveOnly = 1,
                  Both = 3 };

// Fields of width 1 or 2 that hold one- or two-character texts instead of numbers.
// lastField -1: to the last field of the record.
struct TextException {
    int table;
    int width;
    int firstField;
    int lastField;
    Directions directions;
};

constexpr std::array<TextException, 9> kTextExceptions = {{
    {726, 1, 6, 16, Both},
    {726, 1, 18, 22, Both},
    {726, 2, 17, 17, Both},
    {219, 2, 0, -1, Both},
    {420, 2, 1, -1, Both},
    {7261, 1, 5, 15, ReceiveOnly},
    {7261, 1, 17, 21, ReceiveOnly},
    {7261, 2, 16, 16, ReceiveOnly},
    {727, 1, 7, 7, ReceiveOnly},
}};

bool isTextException(int table, int field, int width, WireDirection direction)
{
    for (const TextException& e : kTextExceptions) {
        if (e.table != table || e.width != width)
            continue;
        if (direction == WireDirection::Send && e.directions == ReceiveOnly)
            continue;
        if (field >= e.firstField && (e.lastField < 0 || field <= e.lastField))
            return true;
    }
    return false;
}

} // namespace

namespace {

// The applicable layout of every item, read in one pass over db_info for the reference database
// as it was then and the configuration's version, country and system.
struct LayoutCache {
    db::ChangeStamp reference;
    int dbVersion = -1;
    int countryId = -1;
    int systemIndex = -1;
    std::map<int, WireRecordLayout> byItem;
};

LayoutCache& layoutCache()
{
    static LayoutCache cache;
    return cache;
}

WireRecordLayout layoutOfRow(const db::Recordset& rs, int msgId)
{
    WireRecordLayout layout;
    layout.msgId = msgId;
    layout.table = rs.field(kTableColumn).toInt();
    layout.fieldCount = rs.field(kFieldCountColumn).toInt();
    layout.recordLength = rs.field(kRecordLengthColumn).toInt();
    for (int j = 0; j < layout.fieldCount; ++j) {
        const int column = kFirstWidthColumn + j;
        const QVariant width = column < rs.fieldCount() ? rs.field(column) : QVariant();
        layout.widths.push_back(width.isNull() ? 1 : width.toInt());
    }
    return layout;
}

// The first applicable row of each item, in table order. False when the table could not be read.
bool readWireRecordLayouts(std::map<int, WireRecordLayout>& byItem)
{
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM db_info"));
        for (; !rs->eof(); rs->moveNext()) {
            const QVariant msgId = rs->field(QStringLiteral("msg_id"));
            if (msgId.isNull() || byItem.count(msgId.toInt()) || !IsRowApplicable(*rs))
                continue;
            byItem.emplace(msgId.toInt(), layoutOfRow(*rs, msgId.toInt()));
        }
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

} // namespace

std::optional<WireRecordLayout> FindWireRecordLayout(int msgId)
{
    if (!gDbSheetInfo)
        return std::nullopt;
    // db_info is read once, not once an item: opening the wide table cost more than storing most
    // items. It is read again when the reference database or the configuration changes.
    LayoutCache& cache = layoutCache();
    const db::ChangeStamp stamp = db::StampOf(*gDbSheetInfo);
    if (!(cache.reference == stamp) || cache.dbVersion != gDbVersion || cache.countryId != gCountryId
        || cache.systemIndex != gSystemIndex) {
        LayoutCache fresh{stamp, gDbVersion, gCountryId, gSystemIndex, {}};
        if (!readWireRecordLayouts(fresh.byItem))
            return std::nullopt;   // not kept: the next item tries again
        cache = std::move(fresh);
    }
    const auto found = cache.byItem.find(msgId);
    if (found == cache.byItem.end())
        return std::nullopt;
    return found->second;
}

GenericField GenericFieldKind(int table, int field, int width, WireDirection direction)
{
    switch (width) {
    case 0:
        return GenericField::None;
    case 1:
        return isTextException(table, field, 1, direction) ? GenericField::ShortText : GenericField::Byte;
    case 2:
        return isTextException(table, field, 2, direction) ? GenericField::ShortText : GenericField::Word;
    default:
        return GenericField::Text;
    }
}

} // namespace q40::link
