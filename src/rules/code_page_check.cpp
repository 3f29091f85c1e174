/*
 * Names the characters that keep a text from being stored, each quoted or given by its code.
 */
#include "rules/code_page_check.h"
#include "platform/text/codec.h"
#include <QStringList>

namespace q40::rules {

QString UnstorableCharacters(const QString& text)
{
    const QList<uint> unencodable = codec::unencodable(text).toUcs4();
    QList<char32_t> named;
    QStringList quoted;
    codec::forEachCharacter(text, [&](char32_t c) {
        if (named.contains(c))
            return;
        // Tested before the code page, so an invisible character is named by its code even if it
        // is also unencodable: a tab gives U+0009.
        if (codec::hasNoPlaceInText(c))
            quoted << QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        else if (unencodable.contains(uint(c)))
            quoted << QLatin1Char('"') + QString::fromUcs4(&c, 1) + QLatin1Char('"');
        else
            return;
        named.append(c);
    });
    return quoted.join(QStringLiteral(", "));
}

} // namespace q40::rules
