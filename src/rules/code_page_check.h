#pragma once
#include <QString>

// Texts are stored and sent in the code page of the language in use: a character it has no code
// for would reach the telephone system as "?". Every road a text takes into the file (typing,
// paste, import) refuses such a text through this one check.
namespace q40::rules {

// The characters of `text` that the code page cannot hold, each in double quotes, joined by ", "
// in the order they first appear; empty when the whole text can be stored.
QString UnstorableCharacters(const QString& text);

} // namespace q40::rules
