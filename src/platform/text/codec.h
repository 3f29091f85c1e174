#pragma once
#include <QByteArray>
#include <QString>

namespace q40::codec {

// The "ANSI code page" of the program: the single-byte or double-byte encoding that texts
// have on the wire, in byte counts of cells and in the settings' length limit. It follows
// the current language: Windows-1252 for the western languages, CP949 for Korean (index 1),
// Windows-1251 for Russian (index 13).
void setLanguage(int langIndex);
QByteArray toAnsi(const QString& text);     // characters with no code become '?'
QString fromAnsi(const QByteArray& bytes);
int ansiLength(const QString& text);        // bytes of toAnsi(text)
// The characters of `text` that the code page has no code for (toAnsi would make them '?'),
// each once, in the order they first appear; empty when the whole text can be stored.
QString unencodable(const QString& text);
// Whether `c` is a control character (Unicode category Cc: U+0000-U+001F, U+007F-U+009F): it
// has a code in every code page but no place in a text, since typing never enters it.
bool isControlCharacter(char32_t c);

} // namespace q40::codec
