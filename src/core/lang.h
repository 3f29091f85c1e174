#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace q40 {

namespace db { class Database; }

constexpr int kLanguageCount = 14;
constexpr int kLanguageEnglish = 0;
constexpr int kLanguageRussian = 13;

// The column name of language index 0..13 (english, korean, ... russian); English for any
// other index.
QString LanguageColumn(int langIndex);

// Text number -> text in the current language (gLangIndex), English when that is Null or
// blank (a language index outside 0..13 reads English too); the text is returned as stored,
// blanks included. Empty when the number is unknown or the reference database cannot be read.
QString LoadTitleString(int textId);

// The title of wire item msg_id in TREE_TEXT for the configuration in hand: the last
// applicable row wins; empty when none applies.
QString GetTreeText(int msgId);
// The same for the title of MMC `mmc` (its TREE_TEXT rows by mmc_no). Throws db::DbError when the
// reference database cannot be read.
QString GetMmcTitle(int mmc);

// The texts of one lang_table, read in one pass. LoadTitleString keeps one for gDbSheetInfo
// (the table does not change while the program runs); the start-up builds one from a
// reference database opened for a single lookup.
class LanguageTexts {
public:
    // Throws db::DbError when the table cannot be read.
    static LanguageTexts readFrom(db::Database& source);
    // The lookup rule of LoadTitleString for one language index.
    QString text(int textId, int langIndex) const;

private:
    QHash<int, QStringList> texts_;  // lang_id -> texts of languages 0..13 (null = Null)
};

// Drops the texts read from gDbSheetInfo. Whoever replaces gDbSheetInfo calls it (the
// start-up does; tests that open fixture databases do too).
void ResetLanguageCache();

} // namespace q40
