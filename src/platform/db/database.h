#pragma once
#include "platform/db/db_error.h"
#include "platform/db/field_def.h"
#include "platform/db/recordset.h"
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

struct sqlite3;

namespace q40::db {

namespace detail { class Connection; }
struct TranslatedSql;

// One open database file: the SQLite stand-in for a Jet database reached through DAO.
// Statements are accepted as the program writes them (bare numeric table names,
// "DELETE * FROM", reserved words such as index/Default/End/table used as field names,
// trailing blanks, "SELECT ... INTO t IN 'file' FROM ...", DROP TABLE); values are bound
// with "?" placeholders and never spliced into the text.
//
// Text columns compare and sort case-insensitively beyond ASCII; "table order" is
// insertion order. Every error surfaces as DbError.
// Equal versions of a table mean that its rows are as they were when the first was taken.
struct TableVersion {
    quint64 connection = 0;
    quint64 generation = 0;
    bool operator==(const TableVersion&) const = default;
};

class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file (shared, writable unless readOnly). A missing file throws
    // DbError(CannotOpen) and is not created; a file that is not an SQLite database, or a
    // truncated one, throws DbError(NotADatabase).
    static std::unique_ptr<Database> open(const QString& path, bool readOnly = false);
    // Creates a new, empty database file; fails when the file exists.
    static std::unique_ptr<Database> create(const QString& path);

    const QString& path() const { return path_; }
    // Rolls back an open transaction. Record sets opened on this database then throw DbError(Closed).
    void close();
    bool isOpen() const;

    // Runs one statement that returns no rows and gives the count of rows it touched.
    // "SELECT ... INTO t [IN 'file'] FROM s" creates t (in the other file when named) with the
    // fields and declared types of s and copies the rows; t must not exist yet, and a copy into
    // another file cannot run inside a transaction. "CREATE TABLE" goes through createTable.
    int execute(const QString& sql, const QVariantList& params = {});
    // Opens a dynaset over a SELECT (or over a table named alone): all rows are read at once;
    // a record set over "SELECT * FROM <one table> ..." is updatable (AddNew/Edit/Delete write
    // through). Without ORDER BY the rows come in table (insertion) order.
    std::unique_ptr<Recordset> openRecordset(const QString& sql, const QVariantList& params = {});

    // Changes whenever the table may have changed: a write through this database that can touch
    // it (a record set's, a statement's), a rollback, a commit by another connection. A cache
    // over a table keys on it.
    TableVersion tableVersion(const QString& table);

    // What SQLite's quick check finds wrong in the file (damaged pages, broken records); empty
    // for a sound file. It reads every page once.
    QStringList quickCheck() const;

    // Schema.
    void createTable(const TableDef& table);
    void renameTable(const QString& from, const QString& to);
    bool tableExists(const QString& name) const;   // names in any letter case
    QStringList tableNames() const;         // in creation order
    TableDef tableDef(const QString& name) const;  // fields in table order

    // Transactions nest (savepoints); commit of the outermost one makes the work durable.
    // commitTrans and rollback without a transaction throw DbError(Generic).
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const;

    // The translated SQL sent to SQLite (for tests and error messages).
    static QString translateSql(const QString& jetSql);

    sqlite3* handle() const;  // for the layer's own classes only

private:
    friend class ReadSnapshot;
    Database(std::shared_ptr<detail::Connection> connection, const QString& path);
    int makeTable(const TranslatedSql& statement, const QVariantList& params);

    std::shared_ptr<detail::Connection> connection_;
    QString path_;
};

// While one lives, the database's connection keeps one read transaction open, so the many small
// reads of a sheet (a value list or a record searched per cell) do not each take and give back the
// file's lock, and no other connection can commit in between: what they read is one state of the
// file, and record sets still see any commit made before the scope began. The first statement that
// writes, or a beginTrans, ends it first, so writes commit as they would outside a scope. Scopes
// nest; use them on the thread that uses the database.
class ReadSnapshot {
public:
    explicit ReadSnapshot(Database* db);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot&) = delete;
    ReadSnapshot& operator=(const ReadSnapshot&) = delete;

private:
    std::shared_ptr<detail::Connection> connection_;
};

// Rolls back unless committed: a save converts every cell first, then writes inside one of these.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.beginTrans(); }
    ~Transaction()
    {
        if (!done_) {
            try {
                db_.rollback();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        db_.commitTrans();
        done_ = true;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

} // namespace q40::db
