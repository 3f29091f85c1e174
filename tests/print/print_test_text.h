#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace q40::test {

// Expected print lines are written with "~" for each space, so that padding can be counted.
inline QString S(const char* tildes)
{
    return QString::fromUtf8(tildes).replace(QLatin1Char('~'), QLatin1Char(' '));
}

inline QStringList Lines(std::initializer_list<QString> lines)
{
    return QStringList(lines);
}

} // namespace q40::test
