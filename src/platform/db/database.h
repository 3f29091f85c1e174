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

// One open database file: the SQLite stand-in for a Jet database reached through DAO.
// Statements are accepted as the program writes them (bare numeric table names,
// "DELETE * FROM", reserved words such as index/Default/End/table used as field names,
// trailing blanks, "SELECT ... INTO t IN 'file' FROM ...", DROP TABLE); values are bound
// with "?" placeholders and never spliced into the text.
//
// Text columns compare and sort case-insensitively beyond ASCII; "table order" is
// insertion order. Every error surfaces as DbError.
class Database {
public:
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing file (shared, writable unless readOnly). A missing file, or one that
    // is not an SQLite database, throws DbError(CannotOpen / NotADatabase).
    static std::unique_ptr<Database> open(const QString& path, bool readOnly = false);
    // Creates a new, empty database file; fails when the file exists.
    static std::unique_ptr<Database> create(const QString& path);

    const QString& path() const { return path_; }
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    // Runs one statement that returns no rows.
    void execute(const QString& sql, const QVariantList& params = {});
    // Opens a dynaset over a SELECT: all rows are read at once; a record set over
    // "SELECT * FROM <one table> ..." is updatable (AddNew/Edit/Delete write through).
    std::unique_ptr<Recordset> openRecordset(const QString& sql, const QVariantList& params = {});

    // Schema.
    void createTable(const TableDef& table);
    bool tableExists(const QString& name) const;
    QStringList tableNames() const;         // in creation order
    TableDef tableDef(const QString& name) const;  // fields in table order

    // Transactions nest (savepoints); commit of the outermost one makes the work durable.
    void beginTrans();
    void commitTrans();
    void rollback();
    int transactionDepth() const { return depth_; }

    // The translated SQL sent to SQLite (for tests and error messages).
    static QString translateSql(const QString& jetSql);

    sqlite3* handle() const { return handle_; }  // for the layer's own classes only

private:
    Database(sqlite3* handle, const QString& path);
    sqlite3* handle_ = nullptr;
    QString path_;
    int depth_ = 0;
};

// Rolls back unless committed: a save converts every cell first, then writes inside one of these.
class Transaction {
public:
    explicit Transaction(Database& db) : db_(db) { db_.beginTrans(); }
    ~Transaction() { if (!done_) { try { db_.rollback(); } catch (...) {} } }
    void commit() { db_.commitTrans(); done_ = true; }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& db_;
    bool done_ = false;
};

} // namespace q40::db
