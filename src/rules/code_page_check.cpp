#include "rules/code_page_check.h"
#include "platform/text/codec.h"
#include <QStringList>

namespace q40::rules {

QString UnstorableCharacters(const QString& text)
{
    QStringList quoted;
    for (const char32_t c : codec::unencodable(text).toUcs4())
        quoted << QLatin1Char('"') + QString::fromUcs4(&c, 1) + QLatin1Char('"');
    return quoted.join(QStringLiteral(", "));
}

} // namespace q40::rules
