/*
 * Provokes writes that cannot go ahead at once and checks that a short wait succeeds while a
 * lasting obstacle raises WriteFailureError with the right cause. The fixture fills three rows
 * whose device equals their port, so devices() shows at a glance whether a write got through. The
 * failing cases open extra connections to the fixture's file and read the outcome through db.
 */
#include "db_fixture.h"
#include "platform/db/write_failure.h"

#include <chrono>
#include <future>
#include <sqlite3.h>
#include <thread>

namespace q40::db::test {
namespace {

// Writes that meet another connection on the same file, a write-protected file or a full disk.
class WriteFailures : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        for (int port = 1; port <= 3; ++port)
            insert(QStringLiteral("724"), {port, port, QVariant(), QVariant()});
    }

    // What a save does: reads the rows, then changes them, in one transaction.
    void readThenWrite(Database& target, int device)
    {
        Transaction transaction(target);
        // Reading comes before the first write on purpose: an SQLite transaction that starts with
        // a read lock can be refused when it later needs the write lock.
        auto rs = target.openRecordset(QStringLiteral("SELECT * FROM 724"));
        for (; !rs->eof(); rs->moveNext()) {
            rs->edit();
            rs->setField(QStringLiteral("device"), device);
            rs->update();
        }
        transaction.commit();
    }

    QVariantList devices() { return column(QStringLiteral("SELECT * FROM 724"), QStringLiteral("device")); }
};

TEST_F(WriteFailures, ATransactionWaitsWhileAnotherProgramWritesInsteadOfFailing)
{
    // Another program (here a connection on a thread of its own) writes the file for a moment.
    std::promise<void> writing;
    std::thread other([&, path = db->path()] {
        auto otherDb = Database::open(path);
        otherDb->beginTrans();
        otherDb->execute(QStringLiteral("UPDATE 724 SET tenant1_no = '9' WHERE port_no = 1"));
        // Signalled only after the UPDATE, so the lock is already held when the main thread starts
        // its own transaction; the sleep keeps it held while that one tries.
        writing.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        otherDb->commitTrans();
    });
    writing.get_future().wait();
    EXPECT_EQ(errorOf([&] { readThenWrite(*db, 7); }), std::nullopt);
    other.join();
    // Both writes must survive: all devices are 7, and row 1 keeps the other connection's '9'
    // because readThenWrite sets only the device.
    EXPECT_EQ(devices(), (QVariantList{7, 7, 7}));
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE port_no = 1"), QStringLiteral("tenant1_no")),
              QVariantList{QStringLiteral("9")});
}

TEST_F(WriteFailures, EachCauseIsNamed)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Database>()> prepare;  // the connection the write goes through
        std::function<void(Database&)> write;
        WriteFailure cause;
    };
    // Lives outside the case so that the exclusive lock taken in prepare is still held during the
    // write.
    std::unique_ptr<Database> holder;
    const QString path = db->path();
    const Case cases[] = {
        {"a connection that may only read", [&] { return Database::open(path, true); },
         [&](Database& d) { readThenWrite(d, 5); }, WriteFailure::ReadOnly},
        {"a file that may not grow (a full disk)", [&] {
             auto d = Database::open(path);
             // Cannot go below the file's size: the file may not grow by a page.
             sqlite3_exec(d->handle(), "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr);
             return d; },
         [&](Database& d) {
             Transaction transaction(d);
             // Ports start at 10 to stay clear of the fixture's 1 to 3, and the many rows use up
             // any room left in existing pages.
             for (int port = 10; port < 2000; ++port)
                 d.execute(QStringLiteral("INSERT INTO 724 VALUES (?, 1, '12345678', '12345678')"), {port});
             transaction.commit();
         },
         WriteFailure::DiskFull},
        {"a file another program keeps locked", [&] {
             auto d = Database::open(path);
             holder = Database::open(path);
             sqlite3_exec(holder->handle(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
             return d; },
         [&](Database& d) { readThenWrite(d, 5); }, WriteFailure::Busy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto target = c.prepare();
        try {
            c.write(*target);
            ADD_FAILURE() << "written";
        } catch (const WriteFailureError& e) {
            EXPECT_EQ(e.cause(), c.cause) << e.message().toStdString();
        }
        // Both connections are closed before devices() reads, since the holder's exclusive lock
        // would otherwise block that read too.
        target.reset();
        holder.reset();
        EXPECT_EQ(devices(), (QVariantList{1, 2, 3})) << "nothing was written";
    }
}

} // namespace
} // namespace q40::db::test
