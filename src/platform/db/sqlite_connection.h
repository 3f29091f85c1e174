#pragma once
#include "platform/db/db_error.h"
#include "platform/db/table_schema.h"
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// The thin owner of sqlite3 handles and statements. Internal to the database layer: nothing
// here is seen by callers of Database and Recordset.
namespace q40::db::detail {

class KeptRecordsets;

// Turns an sqlite result code into a DbError; `context` names what was being done.
[[noreturn]] void throwSqliteError(sqlite3* db, int rc, const QString& context);

// Binds a value the way the original engine stores it: invalid QVariant is Null, true is -1.
void bindValue(sqlite3_stmt* stmt, int position, const QVariant& value);

class Statement {
public:
    Statement(sqlite3* db, const QString& sql, bool persistent = false);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const QString& sql() const { return sql_; }
    int parameterCount() const;
    // Binds all parameters in order; a count that differs from the placeholders is an error.
    void bindAll(const QVariantList& values, int firstPosition = 1);
    void bind(int position, const QVariant& value);
    bool step();  // true while a row is there
    void reset();
    bool isReadOnly() const;

    int columnCount() const;
    QString columnName(int column) const;
    QString columnDeclaredType(int column) const;  // empty for an expression
    QVariant columnValue(int column) const;        // the stored value; Null is an invalid QVariant
    qint64 columnInt64(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* s) const;
    };
    sqlite3* db_;
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
    QString sql_;
};

// A statement taken from the connection's cache; reset when the lease ends, so that no read
// stays open between calls.
class StatementLease {
public:
    explicit StatementLease(Statement& s) : s_(&s) {}
    ~StatementLease() { s_->reset(); }
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
    Statement* operator->() const { return s_; }
    Statement& operator*() const { return *s_; }

private:
    Statement* s_;
};

// One open connection, shared by its Database and the record sets opened on it, so a record set
// that outlives a close reports DbError(Closed) instead of touching a dead handle.
class Connection {
public:
    explicit Connection(sqlite3* db);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_.get(); }
    bool isOpen() const { return db_ != nullptr; }
    sqlite3* requireOpen() const;  // throws DbError(Closed)
    void close();

    StatementLease cached(const QString& sql);  // prepared once, kept until close
    void exec(const QString& sql);              // one statement without parameters or rows
    qint64 changes() const;

    // Change tracking for record sets: every write the layer makes is noted per table; a statement
    // run through Execute, a rollback and a change by another connection touch every table.
    quint64 generation(const QString& table) const;
    void noteTableChanged(const QString& table);
    void noteAllChanged()
    {
        ++globalGeneration_;
        columns_.clear();  // a statement or a rollback may have changed the schema too
    }
    void checkOtherConnections();
    // Unique among the connections of this process, so what was read through one connection is
    // never taken for what another reads.
    quint64 serial() const { return serial_; }

    // The fields of the main schema's tables as read, kept while the schema stays the same: a
    // record set opened once per row of a sheet would otherwise read them each time.
    const std::vector<ColumnInfo>* cachedColumns(const QString& table);
    void cacheColumns(const QString& table, const std::vector<ColumnInfo>& columns);

    int transactionDepth = 0;
    // Read snapshots (ReadSnapshot): how many scopes live, and whether the read transaction they
    // began is still open. The first statement that writes ends it, so a write is committed as it
    // would be outside a scope.
    int snapshotScopes = 0;
    bool snapshotOpen = false;
    void beginSnapshot();
    void endSnapshot();
    // The record sets kept by the outermost KeptReads scope; null outside one.
    KeptRecordsets* kept = nullptr;

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
    QHash<QString, std::shared_ptr<Statement>> cache_;
    QHash<QString, quint64> tableGenerations_;
    quint64 globalGeneration_ = 0;
    qint64 dataVersion_ = -1;
    quint64 serial_ = 0;
    qint64 columnsSchemaVersion_ = -1;
    QHash<QString, std::vector<ColumnInfo>> columns_;
};

} // namespace q40::db::detail
