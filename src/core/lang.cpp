#include "core/lang.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/db/db_error.h"
#include <QHash>
#include <QStringList>
#include <array>

namespace q40 {

namespace {

const std::array<const char*, kLanguageCount> kColumns = {
    "english", "korean", "german", "portuguese", "norwegian", "danish", "dutch",
    "italian", "spanish", "sweden", "spain_us", "french", "finnish", "russian"};

constexpr int kTreeTitlePosition = 7;

struct LanguageCache {
    const db::Database* source = nullptr;
    QHash<int, QStringList> texts;  // lang_id -> texts of languages 0..13 (null = missing)
};

LanguageCache& cache()
{
    static LanguageCache c;
    return c;
}

const QHash<int, QStringList>& languageTable()
{
    LanguageCache& c = cache();
    if (c.source == gDbSheetInfo.get())
        return c.texts;
    c.texts.clear();
    c.source = gDbSheetInfo.get();
    if (!c.source)
        return c.texts;
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM lang_table"));
        for (; !rs->eof(); rs->moveNext()) {
            const int id = rs->field(0).toInt();
            if (c.texts.contains(id))
                continue;  // the first row of a number wins
            QStringList texts;
            for (int lang = 0; lang < kLanguageCount && 1 + lang < rs->fieldCount(); ++lang) {
                const QVariant v = rs->field(1 + lang);
                texts.append(v.isNull() ? QString() : v.toString());
            }
            c.texts.insert(id, texts);
        }
    } catch (const db::DbError&) {
        c.texts.clear();
    }
    return c.texts;
}

} // namespace

QString LanguageColumn(int langIndex)
{
    if (langIndex < 0 || langIndex >= kLanguageCount)
        langIndex = 0;
    return QString::fromLatin1(kColumns[static_cast<size_t>(langIndex)]);
}

QString LoadTitleString(int textId)
{
    const auto& table = languageTable();
    const auto it = table.constFind(textId);
    if (it == table.constEnd() || it->isEmpty())
        return {};
    if (gLangIndex < it->size()) {
        const QString& own = it->at(gLangIndex);
        if (!own.trimmed().isEmpty())
            return own;
    }
    return it->at(0);
}

QString GetTreeText(int msgId)
{
    QString title;
    if (!gDbSheetInfo)
        return title;
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
        const auto criteria = db::Criteria::eq(QStringLiteral("msg_id"), msgId);
        for (rs->findFirst(criteria); !rs->noMatch(); rs->findNext(criteria)) {
            if (!IsRowApplicable(*rs))
                continue;
            const QVariant own = rs->field(kTreeTitlePosition + gLangIndex);
            title = (own.isNull() || own.toString().trimmed().isEmpty())
                        ? rs->field(kTreeTitlePosition).toString()
                        : own.toString();
        }
    } catch (const db::DbError&) {
    }
    return title;
}

void ResetLanguageCache()
{
    cache() = LanguageCache{};
}

} // namespace q40
