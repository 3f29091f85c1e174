// FindFirst and FindNext of "field = whole number", alone or joined by And to other parts, answer
// through an index of the field: the same record as a search of every row, through duplicates,
// Null, numeric texts and every kind of change.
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
        for (const auto& row : std::vector<QVariantList>{{10, 1, "A"}, {11, 1, "B"}, {10, 2, "C"}, {QVariant(), 3, "D"}, {12, 4, "E"}})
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

// The same criterion with an Or of itself is searched row by row: what the index must agree with.
QStringList everyMatch(Recordset& rs, const Criteria& criteria)
{
    QStringList found;
    for (rs.findFirst(criteria); !rs.noMatch(); rs.findNext(criteria))
        found << rs.field(2).toString();
    return found;
}

TEST_F(IndexedFind, AndOfPartsAndFindNextAgreeWithTheRowByRowSearch)
{
    const auto portAndDevice = [](int port, int device) {
        return Criteria::eq(QStringLiteral("port_no"), port) && Criteria::eq(QStringLiteral("device"), device);
    };
    const auto check = [&](const QString& when) {
        for (int port : {10, 11, 12, 20, 30})
            for (int device : {1, 2, 3, 4}) {
                const Criteria indexed = portAndDevice(port, device);
                EXPECT_EQ(everyMatch(*rs, indexed), everyMatch(*rs, indexed || indexed))
                    << qPrintable(when) << " port " << port << " device " << device;
            }
        const Criteria byPort = Criteria::eq(QStringLiteral("port_no"), 10);
        EXPECT_EQ(everyMatch(*rs, byPort), everyMatch(*rs, byPort || byPort)) << qPrintable(when);
        const Criteria withText = byPort && Criteria::eq(QStringLiteral("tenant1_no"), QStringLiteral("c"));
        EXPECT_EQ(everyMatch(*rs, withText), everyMatch(*rs, withText || withText)) << qPrintable(when);
    };
    check(QStringLiteral("as read"));
    EXPECT_EQ(everyMatch(*rs, Criteria::eq(QStringLiteral("port_no"), 10)), QStringList({"A", "C"}));
    EXPECT_EQ(everyMatch(*rs, portAndDevice(10, 2)), QStringList({"C"}));

    // The record set's own writes keep the index in step, row after row.
    rs->findFirst(portAndDevice(10, 1));
    rs->edit();
    rs->setField(1, 2);
    rs->update();
    check(QStringLiteral("after an edit of the other part"));
    EXPECT_EQ(everyMatch(*rs, portAndDevice(10, 2)), QStringList({"A", "C"}));
    rs->findFirst(Criteria::eq(QStringLiteral("port_no"), 12));
    rs->edit();
    rs->setField(0, 10);
    rs->update();
    check(QStringLiteral("after an edit of the key"));
    EXPECT_EQ(everyMatch(*rs, Criteria::eq(QStringLiteral("port_no"), 10)), QStringList({"A", "C", "E"}));
    rs->addNew();
    rs->setField(0, 10);
    rs->setField(1, 1);
    rs->setField(2, QStringLiteral("F"));
    rs->update();
    rs->findFirst(Criteria::eq(QStringLiteral("port_no"), 11));
    rs->deleteCurrent();
    check(QStringLiteral("after an add and a delete"));
    EXPECT_EQ(everyMatch(*rs, Criteria::eq(QStringLiteral("port_no"), 10)), QStringList({"A", "C", "E", "F"}));
    EXPECT_EQ(everyMatch(*rs, Criteria::eq(QStringLiteral("port_no"), 11)), QStringList());
    // A key set to Null leaves the index; a text makes the field one to search row by row.
    rs->findFirst(Criteria::eq(QStringLiteral("port_no"), 10));
    rs->edit();
    rs->setField(0, QVariant());
    rs->update();
    check(QStringLiteral("after a key set to Null"));
    EXPECT_EQ(everyMatch(*rs, Criteria::eq(QStringLiteral("port_no"), 10)), QStringList({"C", "E", "F"}));
}

} // namespace
} // namespace q40::db::test
