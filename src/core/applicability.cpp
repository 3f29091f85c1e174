#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "core/lang.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

// The value lists (item_select, item_info, mmc_text) share the text number and the texts' places.
static_assert(F_item_select::text_id == F_item_info::Id && F_item_select::text_id == F_mmc_text::text_id);
static_assert(F_item_select::english == F_item_info::english && F_item_select::english == F_mmc_text::english);
constexpr int kItemTextPosition = F_item_select::english;  // language i at english + i
constexpr int kTextIdPosition = F_item_select::text_id;

bool isBlank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The number that five characters of a Version text stand for; a missing or non-numeric part
// counts as 0.
int versionPart(const QString& digits)
{
    try {
        const double n = vb::Val(digits);
        return n >= 0 && n <= 99999 ? static_cast<int>(n) : 0;
    } catch (const vb::VbError&) {
        return 0;
    }
}

// The language whose column the value lists read: the current one, but English for Russian
// (value lists are not translated into it) and for an index outside the fourteen.
int valueListLanguage()
{
    return gLangIndex == kLanguageRussian || gLangIndex >= kLanguageCount ? kLanguageEnglish : gLangIndex;
}

// The text of the current row by the value lists' rule: the current language's column unless
// it is Null or blank, then English. A Null English text is an error (the lookups' callers
// then get the empty text).
QString valueListText(const db::Recordset& rs)
{
    const int language = valueListLanguage();
    if (language != kLanguageEnglish) {
        const QVariant own = rs.field(kItemTextPosition + language);
        if (!isBlank(own))
            return own.toString();
    }
    const QVariant english = rs.field(kItemTextPosition);
    if (english.isNull())
        throw db::DbError(db::DbErrorCode::Generic, QStringLiteral("Null English text"));
    return english.toString();
}

db::Criteria textIdIs(int textId) { return db::Criteria::eq(QStringLiteral("text_id"), textId); }

// Moves to the first applicable row among those matching `criteria` (already positioned on the
// first match by the caller); false when none applies.
bool moveToApplicable(db::Recordset& rs, const db::Criteria& criteria)
{
    for (; !rs.noMatch(); rs.findNext(criteria)) {
        if (IsRowApplicable(rs))
            return true;
    }
    return false;
}

} // namespace

bool IsApplicable(const QString& country, const QString& system, const QString& version)
{
    // Character gCountryId + 1 (1-based) of country, character gSystemIndex of System.
    const int countryPos = gCountryId;
    if (countryPos >= country.size() || country.at(countryPos) != QLatin1Char('1'))
        return false;
    const int systemPos = gSystemIndex - 1;
    if (systemPos < 0 || systemPos >= system.size() || system.at(systemPos) != QLatin1Char('1'))
        return false;
    const int first = versionPart(version.left(5));
    const int last = versionPart(version.mid(5, 5));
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
        const auto criteria = textIdIs(textId);
        rs.findFirst(criteria);
        if (moveToApplicable(rs, criteria))
            return valueListText(rs);
    } catch (const db::DbError&) {
    }
    return {};
}

QString GetItemBaseText(db::Recordset& rs, int textId)
{
    try {
        const auto criteria = textIdIs(textId);
        rs.findFirst(criteria);
        if (moveToApplicable(rs, criteria)) {
            const QVariant english = rs.field(kItemTextPosition);
            return english.isNull() ? QString() : english.toString().trimmed();
        }
    } catch (const db::DbError&) {
    }
    return {};
}

QString ValueListColumn()
{
    return LanguageColumn(valueListLanguage());
}

int GetItemValue(db::Recordset& rs, const QString& text, bool sixteenBit)
{
    try {
        // The text is bound as a value, never written into a criterion, so an apostrophe (or
        // anything else a cell may hold) is an ordinary character.
        auto criteria = db::Criteria::eq(ValueListColumn(), text);
        rs.findFirst(criteria);
        if (rs.noMatch()) {
            // Only when no row at all matches in the current language is English tried.
            criteria = db::Criteria::eq(LanguageColumn(kLanguageEnglish), text);
            rs.findFirst(criteria);
        }
        if (moveToApplicable(rs, criteria))
            return static_cast<int16_t>(rs.field(kTextIdPosition).toInt());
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
