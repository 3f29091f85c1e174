#pragma once
#include <QString>

namespace q40 {

constexpr int kLanguageCount = 14;

// The column name of language index 0..13 (english, korean, ... russian); English for any
// other index.
QString LanguageColumn(int langIndex);

// Text number -> text in the current language, English when that is blank; empty when the
// number is unknown or the reference database cannot be read.
QString LoadTitleString(int textId);

// The title of wire item msg_id in TREE_TEXT for the configuration in hand: the last
// applicable row wins; empty when none applies.
QString GetTreeText(int msgId);

// lang_table does not change while the program runs, so it is read once; a new reference
// database (tests) drops the cache.
void ResetLanguageCache();

} // namespace q40
