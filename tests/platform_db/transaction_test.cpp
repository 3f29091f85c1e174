/*
 * Checks that writes grouped in a transaction are kept or undone together. Tests use either
 * beginTrans(), commitTrans() and rollback() directly or the Transaction object, which rolls back
 * when it is destroyed without a commit. Three rows with known devices are the starting state, and
 * devices() reads them back after each outcome for comparison.
 */
#include "db_fixture.h"

namespace q40::db::test {
namespace {

class Transactions : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        for (int port = 1; port <= 3; ++port)
            insert(QStringLiteral("724"), {port, port, QVariant(), QVariant()});
    }
    // Reads in table order, so the position in the list follows the port: with ports 1 to 3 stored
    // in sequence, the second entry is port 2.
    QVariantList devices() { return column(QStringLiteral("SELECT * FROM 724"), QStringLiteral("device")); }
    const QVariantList kStart = {1, 2, 3};
};

TEST_F(Transactions, RollbackLeavesTheTableAsItWas)
{
    db->beginTrans();
    db->execute(QStringLiteral("UPDATE 724 SET device = 9"));
    insert(QStringLiteral("724"), {4, 4, QVariant(), QVariant()});
    db->rollback();
    EXPECT_EQ(devices(), kStart);
    EXPECT_EQ(db->transactionDepth(), 0);
}

TEST_F(Transactions, FailureOnTheLastOfSeveralWritesUndoesThemAll)
{
    // A save converts and writes in one transaction; one refused value undoes the whole save.
    auto save = [&](const QVariantList& values) {
        // If a value is refused below, the exception leaves the lambda before commit(), and
        // destroying this object undoes the rows already written.
        Transaction transaction(*db);
        auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
        for (const QVariant& value : values) {
            // Each value goes to the next row in table order, so there may be no more values than
            // rows; one too many would fail here for lack of a current record.
            rs->edit();
            rs->setField(QStringLiteral("device"), value);
            rs->update();
            rs->moveNext();
        }
        transaction.commit();
    };
    // 10 and 20 have been written by update() when 300 exceeds a Byte, so the original 1, 2, 3
    // proves a real undo.
    EXPECT_EQ(errorOf([&] { save({10, 20, 300}); }), DbErrorCode::Overflow);
    EXPECT_EQ(devices(), kStart);
    EXPECT_EQ(db->transactionDepth(), 0);
    // The same save with valid values shows that the failed one left the connection usable.
    save({10, 20, 30});
    EXPECT_EQ(devices(), (QVariantList{10, 20, 30}));
}

TEST_F(Transactions, RawStatementFailureInsideATransactionIsUndone)
{
    EXPECT_EQ(errorOf([&] {
                  Transaction transaction(*db);
                  db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 1"));
                  // The DELETE before it has succeeded; 400 then fails, and the deleted row must
                  // return in its old place.
                  db->execute(QStringLiteral("UPDATE 724 SET device = 400 WHERE port_no = 3"));
                  transaction.commit();
              }),
              DbErrorCode::Overflow);
    EXPECT_EQ(devices(), kStart);
}

TEST_F(Transactions, NestedLevelsUseSavepoints)
{
    db->beginTrans();
    db->execute(QStringLiteral("UPDATE 724 SET device = 7 WHERE port_no = 1"));
    db->beginTrans();
    EXPECT_EQ(db->transactionDepth(), 2);
    db->execute(QStringLiteral("UPDATE 724 SET device = 8 WHERE port_no = 2"));
    db->rollback();  // only the inner level
    db->beginTrans();
    db->execute(QStringLiteral("UPDATE 724 SET device = 9 WHERE port_no = 3"));
    // Takes off the inner level only; the change is final once the outer level commits. Port 1
    // gets 7 from the outer level, port 2 keeps 2 because its level was rolled back, and port 3
    // gets 9.
    db->commitTrans();
    EXPECT_EQ(db->transactionDepth(), 1);
    db->commitTrans();
    EXPECT_EQ(devices(), (QVariantList{7, 2, 9}));
}

TEST_F(Transactions, OpenSetForgetsRowsAddedInARolledBackTransaction)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    db->beginTrans();
    rs->addNew();
    rs->setField(0, 4);
    rs->update();
    db->rollback();
    // The set itself added port 4, so it must drop a row it already knew once the rollback removes
    // it.
    rs->findFirst(QStringLiteral("port_no = 4"));
    EXPECT_TRUE(rs->noMatch());
    EXPECT_EQ(rs->recordCount(), 3);
}

TEST_F(Transactions, CommitOrRollbackWithoutBeginIsAnError)
{
    EXPECT_EQ(errorOf([&] { db->commitTrans(); }), DbErrorCode::Generic);
    EXPECT_EQ(errorOf([&] { db->rollback(); }), DbErrorCode::Generic);
}

TEST_F(Transactions, CloseRollsBackAnOpenTransaction)
{
    // The path is kept for reopening, and assigning the new connection to db lets devices() read
    // what the file holds after the close.
    const QString path = db->path();
    db->beginTrans();
    db->execute(QStringLiteral("DELETE * FROM 724"));
    db->close();
    db = Database::open(path);
    EXPECT_EQ(devices(), kStart);
}

} // namespace
} // namespace q40::db::test
