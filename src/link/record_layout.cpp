#include "link/record_layout.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include <array>

namespace q40::link {

namespace {

constexpr int kTableColumn = 1;
constexpr int kFieldCountColumn = 2;
constexpr int kRecordLengthColumn = 3;
constexpr int kFirstWidthColumn = 4;

enum Directions { ReceiveOnly = 1, Both = 3 };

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

std::optional<WireRecordLayout> FindWireRecordLayout(int msgId)
{
    if (!gDbSheetInfo)
        return std::nullopt;
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM db_info"));
        const auto criteria = db::Criteria::eq(QStringLiteral("msg_id"), msgId);
        for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria)) {
            if (!IsRowApplicable(*rs))
                continue;
            WireRecordLayout layout;
            layout.msgId = msgId;
            layout.table = rs->field(kTableColumn).toInt();
            layout.fieldCount = rs->field(kFieldCountColumn).toInt();
            layout.recordLength = rs->field(kRecordLengthColumn).toInt();
            for (int j = 0; j < layout.fieldCount; ++j) {
                const int column = kFirstWidthColumn + j;
                const QVariant width = column < rs->fieldCount() ? rs->field(column) : QVariant();
                layout.widths.push_back(width.isNull() ? 1 : width.toInt());
            }
            return layout;
        }
    } catch (const db::DbError&) {
    }
    return std::nullopt;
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
