#pragma once
#include <QString>

// Texts are stored and sent in the code page of the language in use: a character it has no code
// for would reach the telephone system as "?". Control characters (TAB, line feed, 0x01, NUL,
// ...), format characters (the soft hyphen U+00AD, U+FEFF, ...) and surrogates standing alone
// have no place in a text (codec::hasNoPlaceInText): typing never enters them, the cells cannot
// show them, and the telephone system would show them as it likes. Every road a text takes into
// the file (typing, paste, import) refuses such a text through this one check; the link makes
// the same characters blanks (core/wire_pack.h).
namespace q40::rules {

// The characters of `text` that cannot be stored, in the order they first appear and each once,
// joined by ", ": a character the code page cannot hold in double quotes, one with no place in
// a text by its code (U+0009, U+FEFF, U+D800), since it has no visible form. Empty when the whole text can be stored.
QString UnstorableCharacters(const QString& text);

} // namespace q40::rules
