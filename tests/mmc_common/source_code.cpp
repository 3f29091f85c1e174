#include "source_code.h"
#include <QRegularExpression>

namespace q40::test {

QString CodeOf(const QString& source)
{
    static const QRegularExpression commentOrString(
        QStringLiteral(R"(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])')"),
        QRegularExpression::DotMatchesEverythingOption);
    QString code;
    qsizetype from = 0;
    for (auto it = commentOrString.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        code += source.mid(from, m.capturedStart() - from);
        const QChar first = m.captured().front();
        if (first == QLatin1Char('"') || first == QLatin1Char('\''))
            code += QString(2, first);   // the literal's quotes, nothing of what it says
        else
            code += QString(m.captured().count(QLatin1Char('\n')), QLatin1Char('\n'));
        from = m.capturedEnd();
    }
    return code + source.mid(from);
}

} // namespace q40::test
