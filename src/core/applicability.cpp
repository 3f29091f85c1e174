#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/db_error.h"

namespace q40 {

namespace {

constexpr int kItemTextPosition = 5;  // english; language i at 5 + i
constexpr int kRussian = 13;

bool isBlank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

int leadingNumber(const QString& digits)
{
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? n : 0;
}

// The language rule of the value lists: the current column unless it is empty or the
// language is Russian, then English.
QString valueListText(const db::Recordset& rs)
{
    if (gLangIndex != kRussian) {
        const QVariant own = rs.field(kItemTextPosition + gLangIndex);
        if (!isBlank(own))
            return own.toString();
    }
    const QVariant english = rs.field(kItemTextPosition);
    if (english.isNull())
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("Null English text"));
    return english.toString();
}

} // namespace

bool IsApplicable(const QString& country, const QString& system, const QString& version)
{
    const int countryPos = gCountryId;  // character gCountryId + 1, zero-based gCountryId
    if (countryPos >= country.size() || country.at(countryPos) != QLatin1Char('1'))
        return false;
    const int systemPos = gSystemIndex - 1;
    if (systemPos < 0 || systemPos >= system.size() || system.at(systemPos) != QLatin1Char('1'))
        return false;
    const int first = leadingNumber(version.left(5));
    const int last = leadingNumber(version.mid(5, 5));
    return first <= gDbVersion && gDbVersion <= last;
}

bool IsRowApplicable(const db::Recordset& rs)
{
    return IsApplicable(rs.field(QStringLiteral("country")).toString().trimmed(),
                        rs.field(QStringLiteral("System")).toString().trimmed(),
                        rs.field(QStringLiteral("Version")).toString().trimmed());
}

void SetCurrentDbVersion(int version)
{
    if (version <= 234)
        gDbVersion = 100;
    else if (version == 240 || version == 242)
        gDbVersion = 241;
    else
        gDbVersion = version;
}

QString GetItemText(db::Recordset& rs, int textId)
{
    try {
        const auto criteria = db::Criteria::eq(QStringLiteral("text_id"), textId);
        for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria)) {
            if (IsRowApplicable(rs))
                return valueListText(rs);
        }
    } catch (const db::DbError&) {
    }
    return {};
}

QString GetItemBaseText(db::Recordset& rs, int textId)
{
    try {
        const auto criteria = db::Criteria::eq(QStringLiteral("text_id"), textId);
        for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria)) {
            if (IsRowApplicable(rs)) {
                const QVariant english = rs.field(kItemTextPosition);
                return english.isNull() ? QString() : english.toString().trimmed();
            }
        }
    } catch (const db::DbError&) {
    }
    return {};
}

QString ValueListColumn()
{
    return gLangIndex == kRussian ? QStringLiteral("english") : LanguageColumn(gLangIndex);
}

int GetItemValue(db::Recordset& rs, const QString& text, bool sixteenBit)
{
    // The text is bound as a value, so an apostrophe is an ordinary character.
    const auto findIn = [&](const QString& column) -> bool {
        const auto criteria = db::Criteria::eq(column, text);
        rs.findFirst(criteria);
        if (rs.noMatch())
            return false;
        for (; !rs.noMatch(); rs.findNext(criteria)) {
            if (IsRowApplicable(rs))
                return true;
        }
        return false;  // matched in this column, none applies: English is not tried
    };
    try {
        const QString column = ValueListColumn();
        const auto criteria = db::Criteria::eq(column, text);
        rs.findFirst(criteria);
        const bool anyInColumn = !rs.noMatch();
        bool found = anyInColumn ? findIn(column) : findIn(QStringLiteral("english"));
        if (found)
            return static_cast<int16_t>(rs.field(1).toInt());
    } catch (const db::DbError&) {
    }
    return sixteenBit ? kNotSetWord : kNotSetByte;
}

QString GetFieldText(const db::Recordset& rs)
{
    try {
        return valueListText(rs);
    } catch (const db::DbError&) {
        return {};
    }
}

} // namespace q40
