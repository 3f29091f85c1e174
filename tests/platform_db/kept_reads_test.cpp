/*
 * Checks that, inside a scope object, opening the same statement again reuses rows already read,
 * and that this never shows in the results. A counter hooked into SQLite's statement trace proves
 * how often the table is really read. The other tests write to the table in many ways, leave
 * record sets in odd states, open several at once and let them outlive the scope. Each then
 * compares the next open with what a fresh read would give.
 */
#include "db_fixture.h"
#include "platform/db/append_only.h"
#include "platform/db/dynaset.h"
#include "platform/db/kept_reads.h"
#include "platform/db/sqlite_connection.h"
#include <functional>
#include <sqlite3.h>

namespace q40::db::test {
namespace {

// The tests open this exact text again and again. The order by port matters, since an edited port
// has to move to its new place.
const QString kPlan = QStringLiteral("SELECT * FROM 724 ORDER BY port_no");

class KeptReadsTest : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        for (int port : {10, 20, 30})
            insert(QStringLiteral("724"), {port, 1, QString::number(200 + port), QVariant()});
    }

    // The ports of the plan, read through a record set the scope may keep.
    QVariantList ports() { return column(kPlan, QStringLiteral("port_no")); }
};

// Counts the statements SQLite runs on the database's connection that read the number plan.
class PlanReadCounter {
public:
    // The probe is opened just to reach the connection behind the database. Its statement does not
    // name the table, so it could not count as a read.
    explicit PlanReadCounter(Database& db)
    {
        const std::unique_ptr<Recordset> probe = db.openRecordset(QStringLiteral("SELECT 0"));
        connection_ = detail::DynasetOf(*probe).connection();
        // SQLite calls back as each statement starts and is handed this object's address, so the
        // counter must stay where it is while the trace is on. A connection has one trace
        // callback, and setting this one replaces any other.
        sqlite3_trace_v2(connection_->handle(), SQLITE_TRACE_STMT, &PlanReadCounter::onStatement, this);
    }
    // The trace has to go before the object does, or SQLite would call back into a dead counter.
    ~PlanReadCounter() { sqlite3_trace_v2(connection_->handle(), 0, nullptr, nullptr); }
    int reads() const { return reads_; }

private:
    // For this trace event the last argument is the SQL text of the statement and the one before
    // it the prepared statement.
    static int onStatement(unsigned, void* self, void*, void* sql)
    {
        const QString text = QString::fromUtf8(static_cast<const char*>(sql));
        // Inserts and deletes name the table too, so the text must also begin with SELECT to count
        // as a read.
        if (text.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive) && text.contains(QStringLiteral("724")))
            ++static_cast<PlanReadCounter*>(self)->reads_;
        return 0;
    }
    // Shared ownership keeps the connection open until the destructor has taken the trace off.
    std::shared_ptr<detail::Connection> connection_;
    int reads_ = 0;
};

// In a scope the table is read once however often the statement is opened; outside one, and
// after a write, it is read again.
TEST_F(KeptReadsTest, TheTableIsReadOnceWhileItStaysAsItWas)
{
    PlanReadCounter counter(*db);
    ports();
    ports();
    EXPECT_EQ(counter.reads(), 2) << "without a scope every open reads";
    {
        const KeptReads kept(db.get());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ports(), (QVariantList{10, 20, 30}));
        // Two reads came from the opens before the scope, and the three opens inside it add just
        // one.
        EXPECT_EQ(counter.reads(), 3);
        db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 20"));
        EXPECT_EQ(ports(), (QVariantList{10, 30}));
        EXPECT_EQ(ports(), (QVariantList{10, 30}));
        // The delete makes the kept rows stale: the first open after it reads again, and the
        // second uses that new read.
        EXPECT_EQ(counter.reads(), 4);
    }
}

// A record set opened again in the scope reads as a new one would, after any write to its
// table by whatever road.
TEST_F(KeptReadsTest, AWriteToTheTableIsSeenByTheNextOpen)
{
    // Each case writes by one route, and after holds the ports that the next open must give, in
    // port order.
    const struct {
        const char* name;
        std::function<void(Database&)> write;
        QVariantList after;
    } writes[] = {
        {"statement", [](Database& d) { d.execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 20")); }, {10, 30}},
        {"add through the kept record set", [](Database& d) {
             // This is the same text that ports() has just opened in the scope, so the write goes
             // through the kept set itself.
             auto rs = d.openRecordset(kPlan);
             rs->addNew();
             rs->setField(0, 40);
             rs->update();
         },
         {10, 20, 30, 40}},
        {"edit through the kept record set", [](Database& d) {
             auto rs = d.openRecordset(kPlan);
             rs->findFirst(QStringLiteral("port_no = 30"));
             rs->edit();
             // Port 30 becomes 5 and must come first at the next open, so changing the value in
             // its old place would not be enough.
             rs->setField(0, 5);
             rs->update();
         },
         {5, 10, 20}},
        {"delete through the kept record set", [](Database& d) {
             auto rs = d.openRecordset(kPlan);
             // A newly opened set stands on its first row, so this removes port 10.
             rs->deleteCurrent();
         },
         {20, 30}},
        {"add through another record set", [](Database& d) {
             // The different statement text makes this a set of its own, whose add the kept one
             // has to notice.
             auto rs = d.openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no > 0"));
             rs->addNew();
             rs->setField(0, 40);
             rs->update();
         },
         {10, 20, 30, 40}},
        {"append-only set", [](Database& d) {
             auto rs = OpenAppendOnly(d, QStringLiteral("724"));
             rs->addNew();
             rs->setField(0, 40);
             rs->update();
         },
         {10, 20, 30, 40}},
        {"another connection's commit", [](Database& d) {
             // The second database object lives just for this statement, and its delete is
             // committed by another connection.
             Database::open(d.path())->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 10"));
         },
         {20, 30}},
        {"rollback", [](Database& d) {
             d.beginTrans();
             d.execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = 10"));
             auto rs = d.openRecordset(kPlan);
             // Reading inside the transaction sees two rows. After the rollback that read is
             // itself out of date, and the next open must show all three again.
             EXPECT_EQ(rs->recordCount(), 2);
             d.rollback();
         },
         {10, 20, 30}},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.name);
        // The rows are put back before the scope opens, so no case starts from what the previous
        // one wrote.
        db->execute(QStringLiteral("DELETE * FROM 724"));
        for (int port : {10, 20, 30})
            insert(QStringLiteral("724"), {port, 1, QString::number(200 + port), QVariant()});
        const KeptReads kept(db.get());
        // This first open fills the scope; without it the write would have nothing kept to make
        // stale.
        ASSERT_EQ(ports(), (QVariantList{10, 20, 30}));
        w.write(*db);
        EXPECT_EQ(ports(), w.after);
    }
}

// What the last user of a kept record set left (its place, a failed find, an AddNew under way,
// a close) is not what the next open gets.
TEST_F(KeptReadsTest, EachOpenStartsAtTheFirstRowWithNothingUnderWay)
{
    const struct {
        const char* name;
        std::function<void(Recordset&)> leave;
    } leavings[] = {
        {"at the end", [](Recordset& rs) { while (!rs.eof()) rs.moveNext(); }},
        {"on the last row", [](Recordset& rs) { rs.moveLast(); }},
        {"after a find that failed", [](Recordset& rs) { rs.findFirst(QStringLiteral("port_no = 99")); }},
        {"with an AddNew under way", [](Recordset& rs) {
             rs.addNew();
             rs.setField(0, 77);
         }},
        {"with an Edit under way", [](Recordset& rs) {
             rs.edit();
             rs.setField(0, 77);
         }},
        {"closed", [](Recordset& rs) { rs.close(); }},
    };
    // One scope spans all the cases, so each open may get the set that the case before it left
    // behind.
    const KeptReads kept(db.get());
    for (const auto& l : leavings) {
        SCOPED_TRACE(l.name);
        // The record set is a temporary and is gone at the end of this statement, so it is free to
        // be handed out again by the next open.
        l.leave(*db->openRecordset(kPlan));
        auto rs = db->openRecordset(kPlan);
        EXPECT_FALSE(rs->bof());
        EXPECT_FALSE(rs->noMatch());
        EXPECT_EQ(rs->field(0), QVariant(10));
        // An AddNew left without an update must not count as a row, and the port 77 set in an
        // unfinished Edit must not show in the first row.
        EXPECT_EQ(rs->recordCount(), 3);
        rs->findFirst(QStringLiteral("port_no = 20"));
        EXPECT_EQ(rs->field(QStringLiteral("tenant1_no")), QVariant(QStringLiteral("220")));
    }
}

// Two record sets of one statement open at once move apart; other values give other rows.
TEST_F(KeptReadsTest, SetsOpenTogetherAndOtherValuesReadApart)
{
    const KeptReads kept(db.get());
    const QString byPort = QStringLiteral("SELECT * FROM 724 WHERE port_no >= ? ORDER BY port_no");
    EXPECT_EQ(column(byPort, QStringLiteral("port_no"), {20}), (QVariantList{20, 30}));
    EXPECT_EQ(column(byPort, QStringLiteral("port_no"), {30}), (QVariantList{30}));
    // The text 20 is bound where a number was before, and it has to give the same rows as the
    // number.
    EXPECT_EQ(column(byPort, QStringLiteral("port_no"), {QStringLiteral("20")}), (QVariantList{20, 30}));
    auto first = db->openRecordset(kPlan);
    auto second = db->openRecordset(kPlan);
    // Both sets are alive, so they cannot share one cursor: moving the first to the end leaves the
    // second at port 10, and the other way round.
    first->moveLast();
    EXPECT_EQ(second->field(0), QVariant(10));
    second->moveNext();
    EXPECT_EQ(first->field(0), QVariant(30));
    EXPECT_EQ(second->field(0), QVariant(20));
}

// The scopes nest; a record set outlives its scope and its database as any other does.
TEST_F(KeptReadsTest, RecordSetsOutliveTheScopeAndTheDatabase)
{
    std::unique_ptr<Recordset> rs;
    {
        const KeptReads outer(db.get());
        {
            const KeptReads inner(db.get());
            EXPECT_EQ(ports(), (QVariantList{10, 20, 30}));
        }
        // The inner scope has ended but the outer one still holds, so this set is opened inside a
        // scope and used after it.
        rs = db->openRecordset(kPlan);
        rs->moveNext();
    }
    EXPECT_EQ(rs->field(0), QVariant(20));
    EXPECT_EQ(ports(), (QVariantList{10, 20, 30}));
    // Destroying the database closes it under the open set, whose next move then reports Closed.
    db.reset();
    EXPECT_EQ(errorOf([&] { rs->moveFirst(); }), DbErrorCode::Closed);
    // A scope over no database is allowed and must be built and destroyed without an error.
    const KeptReads none(nullptr);
}

} // namespace
} // namespace q40::db::test
