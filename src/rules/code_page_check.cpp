#include "rules/code_page_check.h"
#include "platform/text/codec.h"
#include <QStringList>

namespace q40::rules {

QString UnstorableCharacters(const QString& text)
{
    const QList<uint> codePoints = text.toUcs4();
    const QList<uint> unencodable = codec::unencodable(text).toUcs4();
    QList<uint> named;
    QStringList quoted;
    for (const uint code : codePoints) {
        const char32_t c = code;
        if (named.contains(code))
            continue;
        if (codec::isControlCharacter(c))
            quoted << QStringLiteral("U+") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else if (unencodable.contains(code))
            quoted << QLatin1Char('"') + QString::fromUcs4(&c, 1) + QLatin1Char('"');
        else
            continue;
        named.append(code);
    }
    return quoted.join(QStringLiteral(", "));
}

} // namespace q40::rules
