#pragma once
#include "mmc820/mmc820_fixture.h"
#include <map>

namespace q40::test {

// The network sheets of MMC 830-839 as a user drives them (see Mmc820), with the records of
// their byte tables written field by field.
class Mmc830 : public Mmc820 {
protected:
    // A record of `table` whose fields `first`, `first` + 1 ... hold `values` (an invalid
    // QVariant for Null), besides `fields`.
    static void putBytes(const QString& table, std::map<int, QVariant> fields, int first, const QVariantList& values)
    {
        for (int i = 0; i < values.size(); ++i)
            fields[first + i] = values[i];
        putRecord(table, fields);
    }
    // Fields `first` to `last` of the first record of `table` matching `where`.
    static QVariantList fields(const QString& table, int first, int last, const QString& where = QStringLiteral("1 = 1"),
                               const QVariantList& values = {})
    {
        QVariantList result;
        for (int f = first; f <= last; ++f)
            result << stored(table, f, where, values);
        return result;
    }
    static QVariantList bytes(std::initializer_list<int> values)
    {
        QVariantList list;
        for (const int v : values)
            list << v;
        return list;
    }
    static QVariantList repeated(int value, int count)
    {
        QVariantList list;
        for (int i = 0; i < count; ++i)
            list << value;
        return list;
    }
};

} // namespace q40::test
