/*
 * Holds the list of language columns and builds the field values of a row that applies everywhere.
 */
#include "dbgen/conventions.h"

namespace q40::dbgen {

const QStringList& languageColumns()
{
    // Built on the first call and then kept, so the returned reference stays valid for callers
    // that loop over it.
    static const QStringList columns = {
        "english",
        "korean",
        "german",
        "portuguese",
        "norwegian",
        "danish",
        "dutch",
        "italian",
        "spanish",
        "sweden",
        "spain_us",
        "french",
        "finnish",
        "russian",
    };
    return columns;
}

bool isLanguageColumn(const QString& name)
{
    return languageColumns().contains(name, Qt::CaseInsensitive);
}

QString everyCountry() { return QString(kCountryFlagCount, QLatin1Char('1')); }
QString everySystem() { return QStringLiteral("1111111111"); }
QString everyVersion() { return QStringLiteral("0000099999"); }

} // namespace q40::dbgen
