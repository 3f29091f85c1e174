// FindFirst of "field = whole number" answers through an index of the field: the same record as
// a search of every row, through duplicates, Null, numeric texts and every kind of change.
#include "db_fixture.h"
#include "platform/db/criteria.h"

namespace q40::db::test {
namespace {

class IndexedFind : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        for (const auto& row : std::vector<QVariantList>{{10, 1, "A"}, {11, 1, "B"}, {10, 2, "C"},
                                                         {QVariant(), 3, "D"}, {12, 4, "E"}})
            insert(QStringLiteral("724"), {row[0], row[1], row[2], QVariant()});
        rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    }

    // The tenant1_no of the record FindFirst finds; "-" when none.
    QString find(const QString& field, const QVariant& value)
    {
        rs->findFirst(Criteria::eq(field, value));
        return rs->noMatch() ? QStringLiteral("-") : rs->field(2).toString();
    }

    std::unique_ptr<Recordset> rs;
};

TEST_F(IndexedFind, FindsTheFirstRecordOfAValueAndNothingForNull)
{
    EXPECT_EQ(find(QStringLiteral("port_no"), 10), "A");
    EXPECT_EQ(find(QStringLiteral("port_no"), 12), "E");
    EXPECT_EQ(find(QStringLiteral("port_no"), 13), "-");
    EXPECT_EQ(find(QStringLiteral("PORT_NO"), 11), "B");
    rs->findFirst(Criteria::isNull(QStringLiteral("port_no")));
    EXPECT_EQ(rs->field(2).toString(), "D");
    // A miss leaves the current record where it was.
    EXPECT_EQ(find(QStringLiteral("port_no"), 99), "-");
    EXPECT_EQ(rs->field(2).toString(), "D");
}

TEST_F(IndexedFind, FollowsAddsEditsDeletesAndWritesBesideTheRecordSet)
{
    EXPECT_EQ(find(QStringLiteral("port_no"), 10), "A");
    rs->edit();
    rs->setField(0, 20);
    rs->update();
    EXPECT_EQ(find(QStringLiteral("port_no"), 10), "C");
    EXPECT_EQ(find(QStringLiteral("port_no"), 20), "A");
    rs->deleteCurrent();
    EXPECT_EQ(find(QStringLiteral("port_no"), 20), "-");
    rs->addNew();
    rs->setField(0, 30);
    rs->setField(2, QStringLiteral("F"));
    rs->update();
    EXPECT_EQ(find(QStringLiteral("port_no"), 30), "F");
    db->execute(QStringLiteral("UPDATE 724 SET port_no = 31 WHERE tenant1_no = 'F'"));
    EXPECT_EQ(find(QStringLiteral("port_no"), 30), "-");
    EXPECT_EQ(find(QStringLiteral("port_no"), 31), "F");
    db->execute(QStringLiteral("DELETE FROM 724 WHERE tenant1_no = 'C'"));
    EXPECT_EQ(find(QStringLiteral("port_no"), 10), "-");
}

// Texts compare with a number as numbers when they are numeric, so a text field is searched row by
// row: the same answers as before there was an index.
TEST_F(IndexedFind, ATextFieldComparesNumericTextsAsNumbers)
{
    db->execute(QStringLiteral("UPDATE 724 SET tenant2_no = '0012' WHERE tenant1_no = 'B'"));
    db->execute(QStringLiteral("UPDATE 724 SET tenant2_no = 'x' WHERE tenant1_no = 'A'"));
    EXPECT_EQ(find(QStringLiteral("tenant2_no"), 12), "B");
    EXPECT_EQ(find(QStringLiteral("tenant2_no"), 0), "-");
}

} // namespace
} // namespace q40::db::test
