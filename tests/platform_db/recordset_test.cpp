/*
 * Exercises Recordset: moving, reading, searching, adding, editing and deleting through an open
 * set. The fixture stores three rows out of key order, so tests can tell table order from sorted
 * order. Many tests change rows by another route, such as a statement, a second set or a second
 * connection, and then check what the open set reports. Writing follows a fixed sequence of edit()
 * or addNew(), setField() and update(); misuse shows up as a specific error code.
 */
#include "db_fixture.h"

namespace q40::db::test {
namespace {

class Dynasets : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        // Gives the ports in table order 30, 10, 20 with tenant1_no "230", "210", "220"; device is
        // 1 throughout, which makes it a tie for sorting, and the last field is null.
        for (int port : {30, 10, 20})
            insert(QStringLiteral("724"), {port, 1, QString::number(200 + port), QVariant()});
    }
};

TEST_F(Dynasets, EmptySetIsAtBofAndEofAndHasNoCurrentRecord)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 99"));
    EXPECT_TRUE(rs->bof());
    EXPECT_TRUE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 0);
    // The four moves share one signature, so their member pointers fit one list. On an empty set
    // even moveFirst() is an error, so callers must test eof() before moving.
    for (auto move : {&Recordset::moveFirst, &Recordset::moveLast, &Recordset::moveNext, &Recordset::movePrevious})
        EXPECT_EQ(errorOf([&] { ((*rs).*move)(); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->field(0); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->edit(); }), DbErrorCode::NoCurrentRecord);
}

TEST_F(Dynasets, WalksInTableOrderBothWays)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(rs->recordCount(), 3);
    QVariantList forward;
    // moveNext() from the last row is allowed and sets eof(); only a further moveNext() fails, as
    // checked below.
    for (; !rs->eof(); rs->moveNext())
        forward << rs->field(0);
    EXPECT_EQ(forward, (QVariantList{30, 10, 20}));  // insertion order, not key order
    EXPECT_FALSE(rs->bof());
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs->field(0); }), DbErrorCode::NoCurrentRecord);

    // moveLast() brings the set back from past the end, where there was no current record.
    rs->moveLast();
    QVariantList backward;
    // Mirrors the forward loop: stepping back from the first row sets bof() and raises no error,
    // and moveFirst() then recovers the position.
    for (; !rs->bof(); rs->movePrevious())
        backward << rs->field(0);
    EXPECT_EQ(backward, (QVariantList{20, 10, 30}));
    rs->moveFirst();
    EXPECT_EQ(rs->field(0), QVariant(30));
}

TEST_F(Dynasets, TableOrderSurvivesDeletesAndEdits)
{
    db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 20"));
    db->execute(QStringLiteral("UPDATE 724 SET port_no = 5 WHERE port_no = 30"));
    // Starting from 30, 10, 20, the delete leaves 30, 10; the edited row keeps its place and
    // becomes 5; the new row goes last, giving 5, 10, 1.
    insert(QStringLiteral("724"), {1, 1, QVariant(), QVariant()});
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724"), QStringLiteral("port_no")), (QVariantList{5, 10, 1}));
    // Rows an ORDER BY leaves equal keep table order too.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 ORDER BY device"), QStringLiteral("port_no")), (QVariantList{5, 10, 1}));
}

TEST_F(Dynasets, FieldsByPositionAndByNameInAnyCase)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    EXPECT_EQ(rs->fieldCount(), 4);
    EXPECT_EQ(rs->fieldName(2), QStringLiteral("tenant1_no"));
    for (const char* name : {"tenant1_no", "TENANT1_NO", "Tenant1_No"})
        EXPECT_EQ(rs->field(QString::fromUtf8(name)), QVariant(QStringLiteral("230")));
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("Device")), 1);
    // An unknown name gives -1 here, while field() throws for the same name. Callers can use
    // fieldIndex() to ask whether a field exists.
    EXPECT_EQ(rs->fieldIndex(QStringLiteral("nothing")), -1);
    EXPECT_EQ(errorOf([&] { rs->field(QStringLiteral("nothing")); }), DbErrorCode::NoSuchField);
    // Positions count from 0, so with four fields 4 is the first one out of range.
    EXPECT_EQ(errorOf([&] { rs->field(4); }), DbErrorCode::NoSuchField);
}

TEST_F(Dynasets, NullIsNeitherZeroNorEmptyText)
{
    insert(QStringLiteral("724"), {0, 0, QStringLiteral(""), QVariant()});
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = 0"));
    EXPECT_EQ(rs->field(0), QVariant(0));
    EXPECT_EQ(rs->field(2), QVariant(QStringLiteral("")));
    // Null comes back as an invalid QVariant, so isValid() is the test for it.
    EXPECT_FALSE(rs->field(3).isValid());
    // QVariant treats numbers of different types as equal when their values match, so the type is
    // checked separately.
    EXPECT_EQ(rs->field(0).typeId(), QMetaType::Int);
    EXPECT_EQ(rs->field(2).typeId(), QMetaType::QString);
}

TEST_F(Dynasets, RowAddedThroughTheSetIsFoundByALaterFindFirst)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
    // Searching for 15 before it exists makes sure that the later search cannot rely on an earlier
    // result.
    rs->findFirst(QStringLiteral("port_no = 15"));
    ASSERT_TRUE(rs->noMatch());
    rs->addNew();
    rs->setField(0, 15);
    rs->setField(QStringLiteral("tenant1_no"), QStringLiteral("215"));
    rs->update();
    EXPECT_EQ(rs->field(0), QVariant(15));  // the new row is current
    EXPECT_EQ(rs->recordCount(), 4);

    // Leaves the new row, which update() had made current, so that findFirst() has to find it by
    // itself.
    rs->moveFirst();
    rs->findFirst(QStringLiteral("port_no = 15"));
    ASSERT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(2), QVariant(QStringLiteral("215")));
    rs->findFirst(QStringLiteral("tenant1_no = ?"), {QStringLiteral("215")});
    EXPECT_FALSE(rs->noMatch());
    // A separate query shows that the row is in the table and not only in this set.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE port_no = 15"), QStringLiteral("tenant1_no")),
              (QVariantList{QStringLiteral("215")}));
}

TEST_F(Dynasets, EditWritesThroughAtOnce)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    rs->findFirst(QStringLiteral("port_no = 10"));
    rs->edit();
    rs->setField(QStringLiteral("device"), 42);
    rs->update();
    EXPECT_EQ(rs->field(1), QVariant(42));
    // Read through a new query with no transaction or close in between, so update() alone must
    // have written the value.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE port_no = 10"), QStringLiteral("device")), (QVariantList{42}));
}

TEST_F(Dynasets, DeleteKeepsThePositionUntilMoved)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    rs->moveNext();
    // Deletes port 10, the second row. The position stays on the gap: reading fails, yet eof() is
    // false and the count is already 2.
    rs->deleteCurrent();
    EXPECT_EQ(errorOf([&] { rs->field(0); }), DbErrorCode::NoCurrentRecord);
    EXPECT_FALSE(rs->eof());
    EXPECT_EQ(rs->recordCount(), 2);
    // One step from the gap reaches port 20. A loop that deletes must therefore still call
    // moveNext() after each delete, and no row is skipped.
    rs->moveNext();
    EXPECT_EQ(rs->field(0), QVariant(20));
    rs->findFirst(QStringLiteral("port_no = 10"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724"), QStringLiteral("port_no")), (QVariantList{30, 20}));
}

TEST_F(Dynasets, RowsDeletedOrChangedByAStatementShowInAnOpenSet)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 10"));
    db->execute(QStringLiteral("UPDATE 724 SET device = 9 WHERE port_no = 20"));
    rs->findFirst(QStringLiteral("port_no = 10"));
    EXPECT_TRUE(rs->noMatch());
    // Port 20 had device 1 when the set was opened, so a match on 9 shows that the search uses
    // current values.
    rs->findFirst(QStringLiteral("device = 9"));
    EXPECT_FALSE(rs->noMatch());
    EXPECT_EQ(rs->field(0), QVariant(20));
    EXPECT_EQ(rs->recordCount(), 2);
}

TEST_F(Dynasets, TwoSetsOverOneTableSeeEachOthersWrites)
{
    auto writer = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    auto reader = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    // Both sets start on the first row, port 30, so the reader sees 77 without moving or
    // searching.
    writer->edit();
    writer->setField(1, 77);
    writer->update();
    EXPECT_EQ(reader->field(1), QVariant(77));
    // The row vanishes under the reader, which gets the same error as a set that deleted the row
    // itself.
    writer->deleteCurrent();
    EXPECT_EQ(errorOf([&] { reader->field(1); }), DbErrorCode::NoCurrentRecord);
    EXPECT_EQ(errorOf([&] { reader->edit(); }), DbErrorCode::NoCurrentRecord);
}

TEST_F(Dynasets, RowsDeletedThroughAnotherConnectionDropOutAtTheNextFind)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    auto second = Database::open(db->path());
    second->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 10"));
    rs->findFirst(QStringLiteral("port_no = 10"));
    EXPECT_TRUE(rs->noMatch());
    // Counted after the search, the point at which the set has taken in the other connection's
    // delete.
    EXPECT_EQ(rs->recordCount(), 2);
}

TEST_F(Dynasets, MovingDropsAPendingEdit)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    rs->edit();
    rs->setField(1, 50);
    // Moving away discards the 50 without an error; the loss shows only when update() finds no
    // edit. Call update() before any move.
    rs->moveNext();
    EXPECT_EQ(errorOf([&] { rs->update(); }), DbErrorCode::NoEditInProgress);
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE device = 50"), QStringLiteral("port_no")), QVariantList{});
}

TEST_F(Dynasets, WritesNeedAnUpdatableSetAndAnEdit)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    // SELECT * gives an updatable set, but writing still needs edit() or addNew() first.
    EXPECT_EQ(errorOf([&] { rs->setField(0, 1); }), DbErrorCode::NoEditInProgress);
    EXPECT_EQ(errorOf([&] { rs->update(); }), DbErrorCode::NoEditInProgress);
    // Naming the fields makes the set read-only. Reading still works, with names in any case, but
    // addNew() and edit() are refused at once, before any value is set.
    auto partial = db->openRecordset(QStringLiteral("SELECT port_no, device FROM 724 ORDER BY port_no"));
    EXPECT_FALSE(partial->isUpdatable());
    EXPECT_EQ(partial->field(QStringLiteral("PORT_NO")), QVariant(10));
    EXPECT_EQ(errorOf([&] { partial->addNew(); }), DbErrorCode::NotUpdatable);
    EXPECT_EQ(errorOf([&] { partial->edit(); }), DbErrorCode::NotUpdatable);
    // openRecordset() takes only statements that return rows; a DELETE belongs in execute().
    EXPECT_EQ(errorOf([&] { db->openRecordset(QStringLiteral("DELETE * FROM 724")); }), DbErrorCode::Generic);
}

TEST_F(Dynasets, ClosedSetOrDatabaseRefusesEveryCall)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    auto other = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    rs->close();
    EXPECT_EQ(errorOf([&] { rs->field(0); }), DbErrorCode::Closed);
    EXPECT_EQ(errorOf([&] { rs->moveNext(); }), DbErrorCode::Closed);
    // Closing the database closes the sets opened from it: other was never closed itself, yet even
    // eof() now throws instead of returning a value.
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(errorOf([&] { other->eof(); }), DbErrorCode::Closed);
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("DELETE * FROM 724")); }), DbErrorCode::Closed);
    db.reset();
    EXPECT_EQ(errorOf([&] { other->moveFirst(); }), DbErrorCode::Closed);  // outlives its database safely
}

TEST_F(Dynasets, SchemaQueries)
{
    db->createTable({QStringLiteral("8061"), {{QStringLiteral("port_no"), FieldType::Integer}}});
    EXPECT_EQ(db->tableNames(), (QStringList{QStringLiteral("724"), QStringLiteral("8061")}));
    EXPECT_TRUE(db->tableExists(QStringLiteral("8061")));
    db->renameTable(QStringLiteral("724"), QStringLiteral("724_old"));
    EXPECT_FALSE(db->tableExists(QStringLiteral("724")));
    EXPECT_EQ(db->tableNames().first(), QStringLiteral("724_old"));
    const TableDef def = db->tableDef(QStringLiteral("724_old"));
    ASSERT_EQ(def.fields.size(), 4u);
    EXPECT_EQ(def.fields[2].type, FieldType::Text);
    EXPECT_EQ(def.fields[2].size, 8);
    db->execute(QStringLiteral("DROP TABLE 724_old"));
    EXPECT_EQ(db->tableNames(), (QStringList{QStringLiteral("8061")}));
    // tableDef() throws for an unknown table, whereas tableExists() answers false.
    EXPECT_EQ(errorOf([&] { db->tableDef(QStringLiteral("nothing")); }), DbErrorCode::NoSuchTable);
}

} // namespace
} // namespace q40::db::test
