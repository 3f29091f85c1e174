#pragma once
#include "platform/db/database.h"
#include "platform/db/field_value.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::db::test {

// A fresh database file in its own folder, with the helpers the tests share.
class DbFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        db = Database::create(pathOf(QStringLiteral("test.mdb")));
    }

    QString pathOf(const QString& name) const { return dir_.filePath(name); }

    // Table 724 as the number plan has it: port, device code, the two tenants' station numbers.
    void createNumberPlan(const QString& name = QStringLiteral("724"))
    {
        db->createTable({name,
                         {{QStringLiteral("port_no"), FieldType::Integer},
                          {QStringLiteral("device"), FieldType::Byte},
                          {QStringLiteral("tenant1_no"), FieldType::Text, 8},
                          {QStringLiteral("tenant2_no"), FieldType::Text, 8}}});
    }

    void insert(const QString& table, const QVariantList& values)
    {
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i)
            marks << QStringLiteral("?");
        db->execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(u',')), values);
    }

    // Column `field` of every row the statement gives, in order.
    QVariantList column(const QString& sql, const QString& field, const QVariantList& params = {})
    {
        auto rs = db->openRecordset(sql, params);
        QVariantList values;
        for (; !rs->eof(); rs->moveNext())
            values << rs->field(field);
        return values;
    }

    std::unique_ptr<Database> db;

private:
    QTemporaryDir dir_;
};

// Runs `action` and gives the code of the DbError it throws, or nullopt when it throws none.
template <typename Action>
std::optional<DbErrorCode> errorOf(Action&& action)
{
    try {
        action();
    } catch (const DbError& e) {
        return e.code();
    }
    return std::nullopt;
}

} // namespace q40::db::test

// Readable failure output for error codes and Qt values.
namespace q40::db {
inline void PrintTo(DbErrorCode code, std::ostream* os) { *os << "DbErrorCode(" << int(code) << ")"; }
} // namespace q40::db
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant& v, std::ostream* os)
{
    *os << (v.isValid() ? QStringLiteral("%1(%2)").arg(QLatin1String(v.typeName()), v.toString()).toStdString() : std::string("Null"));
}
QT_END_NAMESPACE
