/*
 * Tests ReadSnapshot, a scope object placed around reads on a database. It must not hold back
 * writes made inside it, add to the transaction depth or hide what other connections committed
 * before it began. Writes go through the fixture's connection, and committedPorts() reads the file
 * over a fresh one, so it reports only committed rows. The last test covers a read-only file, a
 * null database and a database destroyed before its scope.
 */
#include "db_fixture.h"
#include "platform/db/append_only.h"
#include <functional>

namespace q40::db::test {
namespace {

class ReadSnapshots : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        for (int port : {10, 20, 30})
            insert(QStringLiteral("724"), {port, 1, QString::number(200 + port), QVariant()});
    }

    // What a second connection to the file reads: it sees only what was committed.
    QVariantList committedPorts()
    {
        // The path is built from the file name and not taken from db, because one test calls this
        // after db has been reset. The name must therefore match the fixture's database file.
        auto other = Database::open(pathOf(QStringLiteral("test.mdb")), true);
        auto rs = other->openRecordset(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"));
        QVariantList ports;
        for (; !rs->eof(); rs->moveNext())
            ports << rs->field(0);
        return ports;
    }
};

// Every way of writing inside a scope is committed at once, as it is outside one.
TEST_F(ReadSnapshots, WritesInsideAScopeAreCommittedAtOnce)
{
    const struct {
        const char* name;
        std::function<void(Database&)> write;
    } writes[] = {
        {"record set add", [](Database& d) {
             auto rs = d.openRecordset(QStringLiteral("SELECT * FROM 724"));
             rs->addNew();
             rs->setField(0, 40);
             rs->update();
         }},
        {"append-only set", [](Database& d) {
             auto rs = OpenAppendOnly(d, QStringLiteral("724"));
             rs->addNew();
             rs->setField(0, 40);
             rs->update();
         }},
        {"statement", [](Database& d) { d.execute(QStringLiteral("INSERT INTO 724 (port_no) VALUES (40)")); }},
        {"transaction", [](Database& d) {
             d.beginTrans();
             d.execute(QStringLiteral("INSERT INTO 724 (port_no) VALUES (40)"));
             d.commitTrans();
         }},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        // Removes the row that the previous pass added; on the first pass it matches nothing. It
        // runs before the scopes open, so each way of writing starts from three rows.
        db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 40"));
        const ReadSnapshot outer(db.get());
        // A second scope on the same database checks that nesting does not delay the commit
        // either.
        const ReadSnapshot inner(db.get());
        // Reading before the write makes sure the scopes have been used for a read when the write
        // arrives.
        ASSERT_EQ(column(QStringLiteral("SELECT * FROM 724"), QStringLiteral("port_no")).size(), 3);
        w.write(*db);
        // Both scopes are still open here, so seeing 40 over another connection proves that the
        // commit did not wait for them to end.
        EXPECT_EQ(committedPorts(), (QVariantList{10, 20, 30, 40}));
        EXPECT_EQ(db->transactionDepth(), 0);
    }
}

TEST_F(ReadSnapshots, AFailedTransactionInsideAScopeRollsBackAlone)
{
    const ReadSnapshot snapshot(db.get());
    db->beginTrans();
    db->execute(QStringLiteral("DELETE * FROM 724"));
    // Undoes the DELETE alone: the other connection and the one inside the scope both read all
    // three rows again.
    db->rollback();
    EXPECT_EQ(committedPorts(), (QVariantList{10, 20, 30}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 ORDER BY port_no"), QStringLiteral("port_no")),
              (QVariantList{10, 20, 30}));
}

// A set opened before the scope sees what another connection committed before it began, and
// after it ended.
TEST_F(ReadSnapshots, SetsSeeCommitsOfOtherConnectionsAroundAScope)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 724"));
    auto second = Database::open(db->path());
    second->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 10"));
    {
        const ReadSnapshot snapshot(db.get());
        // The set was opened while port 10 existed, so the search has to look at the table again;
        // the count drops from 3 to 2 with it.
        rs->findFirst(QStringLiteral("port_no = 10"));
        EXPECT_TRUE(rs->noMatch());
        EXPECT_EQ(rs->recordCount(), 2);
    }
    second->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 20"));
    rs->findFirst(QStringLiteral("port_no = 20"));
    EXPECT_TRUE(rs->noMatch());
}

TEST_F(ReadSnapshots, WorkOnAReadOnlyFileAndOutliveTheirDatabase)
{
    auto readOnly = Database::open(db->path(), true);
    {
        const ReadSnapshot snapshot(readOnly.get());
        auto rs = readOnly->openRecordset(QStringLiteral("SELECT * FROM 724"));
        rs->findFirst(QStringLiteral("port_no = 30"));
        EXPECT_FALSE(rs->noMatch());
    }
    {
        const ReadSnapshot closedFirst(db.get());
        // Destroys the database while the scope is alive, so the scope's destructor runs at the
        // closing brace with no database left.
        db.reset();
    }
    // A null database is accepted, so callers need no check of their own before opening a scope.
    const ReadSnapshot none(nullptr);
    EXPECT_EQ(committedPorts().size(), 3);
}

} // namespace
} // namespace q40::db::test
