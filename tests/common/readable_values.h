#pragma once
#include <QString>
#include <QVariant>
#include <ostream>

// Readable failures: texts in quotes, values as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QVariant& value, std::ostream* os)
{
    *os << (value.isNull() ? std::string("Null") : value.toString().toStdString());
}
