#pragma once
#include <QByteArray>
#include <QString>
#include <functional>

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

// Whether `c` has no place in a text that is stored or sent: a control character, a format
// character (category Cf: U+00AD, U+200B, U+FEFF, ...), which no cell shows, or half of a
// surrogate pair standing alone, which is no character at all.
bool hasNoPlaceInText(char32_t c);
// Calls `visit` for each character of `text`: a code point, or a surrogate standing alone as
// its own value (U+D800 to U+DFFF), which QString::toUcs4 would turn into U+FFFD.
void forEachCharacter(const QString& text, const std::function<void(char32_t)>& visit);
// `text` with every character that has no place in a text made a blank: how a text received
// from a peer is shown.
QString blankedOutText(const QString& text);

} // namespace q40::codec
