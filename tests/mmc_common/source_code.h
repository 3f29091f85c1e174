#pragma once
#include <QString>
#include <vector>

namespace q40::test {

// A string literal of a source: what it says and where its opening quote stands.
struct StringLiteral {
    QString text;
    qsizetype at = 0;   // offset of the opening quote in the code (and so its line)
};

// A source taken apart: the code (comments removed and string literals emptied, their quotes
// kept, the lines kept, so that a finding's line number is the source's) and the string literals.
struct SourceParts {
    QString code;
    std::vector<StringLiteral> strings;
};

SourceParts PartsOf(const QString& source);

// The code of a source alone (PartsOf(source).code).
QString CodeOf(const QString& source);

// The line, from 1, of an offset in a text.
int LineAt(const QString& text, qsizetype offset);

} // namespace q40::test
