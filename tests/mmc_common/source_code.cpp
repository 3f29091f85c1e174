/*
 * Splits C++ source into code and string texts, keeping the line breaks of comments so that lines
 * counted in the code match the source.
 */
#include "source_code.h"
#include <QRegularExpression>

namespace q40::test {

SourceParts PartsOf(const QString& source)
{
    // One alternation scanned left to right: a // inside a string, or a quote inside a comment,
    // starts nothing.
    static const QRegularExpression commentOrString(
        QStringLiteral(R"(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])')"),
        QRegularExpression::DotMatchesEverythingOption);
    SourceParts parts;
    qsizetype from = 0;
    for (auto it = commentOrString.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        parts.code += source.mid(from, m.capturedStart() - from);
        const QChar first = m.captured().front();
        // The offset is taken before the quotes are added: f("806") becomes f("") with text 806 at
        // 2.
        if (first == QLatin1Char('"'))
            parts.strings.push_back({m.captured().mid(1, m.capturedLength() - 2), parts.code.size()});
        if (first == QLatin1Char('"') || first == QLatin1Char('\''))
            parts.code += QString(2, first);   // the literal's quotes, nothing of what it says
        else
            parts.code += QString(m.captured().count(QLatin1Char('\n')), QLatin1Char('\n'));
        from = m.capturedEnd();
    }
    parts.code += source.mid(from);
    return parts;
}

QString CodeOf(const QString& source)
{
    return PartsOf(source).code;
}

// Lines count from 1; a line break at the offset itself is not counted.
int LineAt(const QString& text, qsizetype offset)
{
    return int(QStringView(text).left(offset).count(QLatin1Char('\n'))) + 1;
}

} // namespace q40::test
