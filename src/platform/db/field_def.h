#pragma once
#include <QString>
#include <QVariant>
#include <vector>

namespace q40::db {

// The declared field types of the configuration and reference tables, as the original
// engine knows them. They are kept as the column's declared type in SQLite, so the layer
// can enforce them on every write.
enum class FieldType {
    Byte,     // 0..255                      declared "BYTE"
    Integer,  // -32768..32767               declared "SHORT"
    Long,     // 32-bit signed               declared "LONG"
    Single,   // float                       declared "SINGLE"
    Double,   //                             declared "DOUBLE"
    Text,     // at most `size` characters   declared "TEXT(n)"
    Memo,     // unbounded text              declared "MEMO"
    YesNo,    // stored 0 or -1              declared "BIT"
    DateTime, // ISO text                    declared "DATETIME"
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Long;
    int size = 0;              // characters, for Text
    QVariant defaultValue{};   // null QVariant: no default (Null)
};

struct TableDef {
    QString name;
    std::vector<FieldDef> fields{};  // in table order: the program reads fields by position
};

// "BYTE", "SHORT", "TEXT(20)" ... and back; parse gives false for an unknown declaration.
QString declaredType(const FieldDef& field);
bool parseDeclaredType(const QString& declared, FieldDef& field);

} // namespace q40::db
