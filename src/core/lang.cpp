#include "core/lang.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "platform/db/db_error.h"
#include <array>

namespace q40 {

namespace {

const std::array<const char*, kLanguageCount> kColumns = {
    "english", "korean", "german", "portuguese", "norwegian", "danish", "dutch",
    "italian", "spanish", "sweden", "spain_us", "french", "finnish", "russian"};

bool isBlank(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

// The texts of gDbSheetInfo, read at the first lookup. Keyed by the database object and its
// file, so that a reference database opened anew (tests) is read anew.
struct LanguageCache {
    const db::Database* source = nullptr;
    QString path;
    LanguageTexts texts;
};

LanguageCache& cache()
{
    static LanguageCache c;
    return c;
}

const LanguageTexts& referenceTexts()
{
    LanguageCache& c = cache();
    const db::Database* current = gDbSheetInfo.get();
    if (c.source == current && (!current || c.path == current->path()))
        return c.texts;
    c = LanguageCache{current, current ? current->path() : QString(), LanguageTexts{}};
    if (current) {
        try {
            c.texts = LanguageTexts::readFrom(*gDbSheetInfo);
        } catch (const db::DbError&) {
            // An unreadable table gives the empty text for every number.
        }
    }
    return c.texts;
}

} // namespace

QString LanguageColumn(int langIndex)
{
    if (langIndex < 0 || langIndex >= kLanguageCount)
        langIndex = kLanguageEnglish;
    return QString::fromLatin1(kColumns[static_cast<size_t>(langIndex)]);
}

LanguageTexts LanguageTexts::readFrom(db::Database& source)
{
    LanguageTexts table;
    auto rs = source.openRecordset(QStringLiteral("SELECT * FROM lang_table"));
    for (; !rs->eof(); rs->moveNext()) {
        const int id = rs->field(F_lang_table::lang_id).toInt();
        if (table.texts_.contains(id))
            continue;  // the first row of a number is the one read
        QStringList texts;
        for (int lang = 0; lang < kLanguageCount && F_lang_table::english + lang < rs->fieldCount(); ++lang) {
            const QVariant v = rs->field(F_lang_table::english + lang);
            texts.append(v.isNull() ? QString() : v.toString());
        }
        table.texts_.insert(id, texts);
    }
    return table;
}

QString LanguageTexts::text(int textId, int langIndex) const
{
    const auto it = texts_.constFind(textId);
    if (it == texts_.constEnd() || it->isEmpty())
        return {};
    if (langIndex >= 0 && langIndex < it->size()) {
        const QString& own = it->at(langIndex);
        if (!own.trimmed().isEmpty())
            return own;
    }
    return it->at(kLanguageEnglish);
}

QString LoadTitleString(int textId)
{
    return referenceTexts().text(textId, gLangIndex);
}

namespace {
// The title of the TREE_TEXT rows whose `field` (a fixed field name) holds `value`, for the
// configuration in hand: each applicable row overwrites it, so the last one in table order wins;
// its own language's text unless that is Null or blank, else the English one. A row without an
// English title ends the search, as an error would. Only the matching rows are read (the
// transfer list asks for every item's title). Database errors reach the caller, with the title
// found so far.
void FindTreeTitle(const char* field, int value, QString& title)
{
    const int language = gLangIndex < kLanguageCount ? gLangIndex : kLanguageEnglish;
    auto rs = gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM TREE_TEXT WHERE %1 = ?").arg(QLatin1String(field)), {value});
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const QVariant own = rs->field(F_TREE_TEXT::english + language);
        const QVariant chosen = isBlank(own) ? rs->field(F_TREE_TEXT::english) : own;
        if (chosen.isNull())
            return;
        title = chosen.toString();
    }
}
} // namespace

QString GetTreeText(int msgId)
{
    QString title;
    if (!gDbSheetInfo)
        return title;
    try {
        FindTreeTitle("msg_id", msgId, title);
    } catch (const db::DbError&) {
        // The title found so far stands.
    }
    return title;
}

QString GetMmcTitle(int mmc)
{
    QString title;
    if (gDbSheetInfo)
        FindTreeTitle("mmc_no", mmc, title);
    return title;
}

void ResetLanguageCache()
{
    cache() = LanguageCache{};
}

} // namespace q40
