/*
 * Opens, checks and creates SQLite files and runs translated SQL on them through one shared
 * Connection. Statement text goes through translateJetSql() first; the kind it reports decides
 * whether execute() runs it, passes it to createTable() or makeTable(), or refuses it as a query,
 * while openRecordset() accepts queries alone. The transaction depth, the count of snapshot scopes
 * and the change notes live on the Connection, so everything that shares it sees the same state.
 * execute() and beginTrans() end a running read snapshot before they start their own work.
 */
#include "platform/db/database.h"

#include "platform/db/dynaset.h"
#include "platform/db/kept_reads.h"
#include "platform/db/sql_translator.h"
#include "platform/db/sqlite_connection.h"
#include "platform/db/table_schema.h"
#include "platform/db/text_compare.h"
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QRegularExpression>
#include <optional>
#include <sqlite3.h>

namespace q40::db {

using detail::Connection;
using detail::Statement;
using detail::StatementLease;

namespace {

// The length is given explicitly because the zero byte at the end belongs to the header; without
// it the array would stop one byte short.
const QByteArray kSqliteHeader("SQLite format 3\0", 16);

DbError notADatabase(const QString& path, const QString& detail = {})
{
    // Both texts go into one arg() call, which replaces the markers in a single pass, so a "%2"
    // inside the path is left alone.
    return DbError(DbErrorCode::NotADatabase,
                   QStringLiteral("The file \"%1\" is not a database or is damaged%2")
                       .arg(QDir::toNativeSeparators(path), detail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(detail)));
}

// An existing, readable file that starts like a database; the full check is a real query after open.
void checkDatabaseFile(const QString& path)
{
    // Missing, not a file and unreadable are tested in this order so that each gets its own
    // message before SQLite is involved.
    const QFileInfo info(path);
    if (!info.exists())
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("The file \"%1\" does not exist").arg(QDir::toNativeSeparators(path)));
    if (!info.isFile())
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("\"%1\" is not a file").arg(QDir::toNativeSeparators(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("The file \"%1\" cannot be read: %2")
                                                   .arg(QDir::toNativeSeparators(path), file.errorString()));
    // A file shorter than 16 bytes, an empty one included, gives a shorter read and fails here as
    // well.
    if (file.read(kSqliteHeader.size()) != kSqliteHeader)
        throw notADatabase(path);
}

qint64 pragmaNumber(Connection& connection, const char* pragma)
{
    StatementLease query = connection.cached(QStringLiteral("PRAGMA %1").arg(QLatin1String(pragma)));
    return query->step() ? query->columnInt64(0) : 0;
}

// SQLite reads a missing end of the last page as zeros, so a file cut inside a page opens;
// the size the file claims for itself tells.
bool isTruncated(Connection& connection, const QString& path)
{
    StatementLease mode = connection.cached(QStringLiteral("PRAGMA journal_mode"));
    if (mode->step() && mode->columnValue(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) == 0)
        return false;  // the newest pages may live in the write-ahead log
    // With 4096-byte pages and a count of 10 the file must hold 40960 bytes; one of 40000 bytes is
    // truncated. A longer file is accepted.
    const qint64 expected = pragmaNumber(connection, "page_size") * pragmaNumber(connection, "page_count");
    return QFileInfo(path).size() < expected;
}

void configure(sqlite3* db)
{
    // Makes SQLite report the detailed result codes, whose low byte is still the basic code.
    sqlite3_extended_result_codes(db, 1);
    // A statement that meets another connection's lock retries for up to 2000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(db, 2000);
    // Collations are registered per connection, so each newly opened one needs this before a
    // statement can use it.
    registerTextCollation(db);
    // A configuration file comes from outside: its schema may use no function with side effects.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Defensive mode refuses SQL that could corrupt the file on purpose, such as direct writes to
    // the schema table.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A quoted name that matches no field must be an error, not quietly become a text.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
}

std::shared_ptr<Connection> openConnection(const QString& path, int flags)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, flags, nullptr);
    // SQLite can hand back a handle even when opening fails, and that handle carries the error
    // text read below and must still be closed.
    auto connection = std::make_shared<Connection>(raw);  // owns the handle even when opening failed
    if (rc != SQLITE_OK) {
        try {
            detail::throwSqliteError(raw, rc, QStringLiteral("Opening \"%1\"").arg(QDir::toNativeSeparators(path)));
        } catch (const DbError& e) {
            // An error without a more specific code becomes CannotOpen, so callers can tell a
            // failed opening from a failed statement.
            throw DbError(e.code() == DbErrorCode::Generic ? DbErrorCode::CannotOpen : e.code(), e.message());
        }
    }
    configure(raw);
    return connection;
}

// Savepoint of the transaction level `depth` (1 for the first nested level).
QString savepointName(int depth) { return QStringLiteral("q40_level_%1").arg(depth); }

// The alias of a file that "SELECT ... INTO ... IN" writes to.
const QLatin1String kIntoSchema("q40_into");

// Detaches the second file when makeTable() is left, by return or by exception. It holds a plain
// reference, so the connection must outlive it.
class Detach {
public:
    explicit Detach(Connection& c) : c_(c) {}
    ~Detach()
    {
        // An exception leaving a destructor ends the program, so a failed DETACH is dropped here.
        try {
            c_.exec(QStringLiteral("DETACH DATABASE %1").arg(kIntoSchema));
        } catch (const DbError&) {
        }
    }

private:
    Connection& c_;
};

// Follows the order of SQLite's affinity rules, in which INT wins over the text names:
// "varchar(20)" gives Memo, "bigint" Long, and "real" or an empty declaration Double. The
// upper-casing matters because contains() is case-sensitive.
FieldType typeByAffinity(const QString& declared)
{
    const QString upper = declared.toUpper();
    if (upper.contains(QLatin1String("INT")))
        return FieldType::Long;
    if (upper.contains(QLatin1String("CHAR")) || upper.contains(QLatin1String("CLOB")) || upper.contains(QLatin1String("TEXT")))
        return FieldType::Memo;
    return FieldType::Double;
}

} // namespace

Database::Database(std::shared_ptr<Connection> connection, const QString& path)
    : connection_(std::move(connection)), path_(path)
{
}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::open(const QString& path, bool readOnly)
{
    // Runs first so that a missing or foreign file is reported in our own words and not as a
    // SQLite error.
    checkDatabaseFile(path);
    std::shared_ptr<Connection> connection;
    try {
        connection = openConnection(path, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
        // Opening reads nothing; a real query finds a damaged file.
        connection->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DbError& e) {
        // Replaces the SQLite message with the one that names the file; other errors, a locked
        // file for example, pass through unchanged.
        if (e.code() == DbErrorCode::NotADatabase)
            throw notADatabase(path);
        throw;
    }
    if (isTruncated(*connection, path))
        throw notADatabase(path, QStringLiteral("the file is shorter than its contents"));
    return std::unique_ptr<Database>(new Database(connection, path));
}

// An empty list means that the check reported nothing. SQLite answers with the single row "ok" in
// that case, which is filtered out.
QStringList Database::quickCheck() const
{
    QStringList problems;
    try {
        Statement check(connection_->requireOpen(), QStringLiteral("PRAGMA quick_check"));
        while (check.step()) {
            const QString line = check.columnValue(0).toString();
            if (line.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
                problems.append(line);
        }
    } catch (const DbError& e) {
        // A page so damaged that the check itself cannot read it.
        if (e.code() != DbErrorCode::NotADatabase)
            throw;
        problems.append(e.message());
    }
    return problems;
}

std::unique_ptr<Database> Database::create(const QString& path)
{
    // Opening with the create flag would quietly accept an existing file, so this test has to come
    // before it.
    if (QFileInfo::exists(path))
        throw DbError(DbErrorCode::CannotOpen, QStringLiteral("The file \"%1\" exists already").arg(QDir::toNativeSeparators(path)));
    auto connection = openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite writes nothing until the first change; an empty file would not open as a database.
    connection->exec(QStringLiteral("CREATE TABLE q40_new (x)"));
    connection->exec(QStringLiteral("DROP TABLE q40_new"));
    return std::unique_ptr<Database>(new Database(connection, path));
}

// Closes the shared connection itself, not just this object's hold on it, so record sets opened
// from here lose it too.
void Database::close()
{
    if (connection_)
        connection_->close();
}

bool Database::isOpen() const { return connection_ && connection_->isOpen(); }

sqlite3* Database::handle() const { return connection_->handle(); }

ReadSnapshot::ReadSnapshot(Database* db)
{
    if (!db || !db->isOpen())
        return;
    connection_ = db->connection_;
    // Scopes nest, and the counter on the connection lets only the outermost one begin the
    // snapshot. With two nested scopes it goes 1, 2, 1, 0, and the snapshot ends at 0.
    if (connection_->snapshotScopes++ > 0)
        return;
    try {
        connection_->beginSnapshot();
    } catch (const DbError&) {
        // Without the snapshot every read takes the lock itself, as outside a scope.
        try {
            connection_->endSnapshot();
        } catch (const DbError&) {
        }
    }
}

ReadSnapshot::~ReadSnapshot()
{
    // A scope made on a null or closed database has no connection and was not counted, so it must
    // not decrement.
    if (!connection_ || --connection_->snapshotScopes > 0)
        return;
    try {
        connection_->endSnapshot();
    } catch (const DbError&) {
        // A read transaction has nothing to lose; the next statement begins afresh.
    }
}

// 0 outside a transaction, 1 in the outermost one, 2 in the first nested one.
int Database::transactionDepth() const { return connection_->transactionDepth; }

// Runs nothing. A CREATE TABLE is translated to field definitions, so its text is built the way
// createTable() builds it.
QString Database::translateSql(const QString& jetSql)
{
    const TranslatedSql statement = translateJetSql(jetSql);
    if (statement.kind == TranslatedSql::Kind::CreateTable) {
        std::vector<detail::ColumnInfo> columns;
        for (const FieldDef& field : statement.createTable.fields)
            columns.push_back(detail::columnFromField(field));
        return detail::createTableSql(quoteIdentifier(statement.createTable.name), columns);
    }
    return statement.sql;
}

// Returns the number of rows changed by DELETE, UPDATE and INSERT, the number copied by a SELECT
// INTO, and 0 for other statements.
int Database::execute(const QString& sql, const QVariantList& params)
{
    sqlite3* db = connection_->requireOpen();
    // A statement may attach another file, which no open transaction allows.
    connection_->endSnapshot();
    const TranslatedSql statement = translateJetSql(sql);
    switch (statement.kind) {
    case TranslatedSql::Kind::CreateTable:
        if (!params.isEmpty())
            throw DbError(DbErrorCode::SyntaxError, QStringLiteral("CREATE TABLE takes no values"));
        createTable(statement.createTable);
        return 0;
    case TranslatedSql::Kind::MakeTable:
        return makeTable(statement, params);
    case TranslatedSql::Kind::Select:
        throw DbError(DbErrorCode::Generic, QStringLiteral("A SELECT gives rows; open it as a record set: \"%1\"").arg(sql));
    default:
        break;
    }
    Statement run(db, statement.sql);
    run.bindAll(params);
    // Stepped until done, because a statement may yield rows on the way and is complete only when
    // no further step is left.
    while (run.step()) {
    }
    connection_->noteAllChanged();
    // sqlite3_changes64() keeps the count of the last row change, so after another kind of
    // statement it would return a stale number.
    const bool countsRows = statement.kind == TranslatedSql::Kind::Delete || statement.kind == TranslatedSql::Kind::Update
                            || statement.kind == TranslatedSql::Kind::Insert;
    return countsRows ? int(sqlite3_changes64(db)) : 0;
}

// Runs SELECT ... INTO as a CREATE TABLE followed by an INSERT ... SELECT, in this file or in an
// attached one, and returns the number of rows copied.
int Database::makeTable(const TranslatedSql& statement, const QVariantList& givenParams)
{
    QVariantList params = givenParams;
    QString file = statement.intoFile;
    // The file name may itself be a placeholder. It is taken out of the list so that the remaining
    // values line up with the SELECT: with (a, file, b) and index 1, the copy binds (a, b).
    if (statement.intoFileParam >= 0) {
        if (statement.intoFileParam >= params.size())
            throw DbError(DbErrorCode::SyntaxError, QStringLiteral("No value bound for the file name"));
        file = params.takeAt(statement.intoFileParam).toString();
    }

    // The new table takes the fields of the source with their declared types and defaults.
    const std::vector<detail::ColumnInfo> sourceColumns = detail::readColumns(*connection_, statement.sourceTable);
    std::vector<detail::ColumnInfo> columns;
    if (statement.intoColumns.isEmpty()) {
        columns = sourceColumns;
    } else {
        for (const QString& name : statement.intoColumns) {
            // Field names match in any letter case, and the source's column is copied whole, so
            // the new table gets the spelling of the source.
            auto it = std::find_if(sourceColumns.begin(), sourceColumns.end(), [&](const detail::ColumnInfo& c) {
                return c.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (it == sourceColumns.end())
                throw DbError(DbErrorCode::NoSuchField, QStringLiteral("No field '%1' in table '%2'").arg(name, statement.sourceTable));
            columns.push_back(*it);
        }
    }

    // Declared before the transaction and the copy statement, so it is destroyed after them.
    // SQLite refuses DETACH inside a transaction or while a statement still uses the file.
    std::optional<Detach> detach;
    QString schema = QStringLiteral("main");
    if (statement.intoOtherFile) {
        // SQLite does not allow ATTACH within a transaction; asking the depth first gives a clear
        // message before anything is touched.
        if (connection_->transactionDepth > 0)
            throw DbError(DbErrorCode::Generic, QStringLiteral("A table cannot be copied into another file inside a transaction"));
        checkDatabaseFile(file);
        StatementLease attach = connection_->cached(QStringLiteral("ATTACH DATABASE ? AS %1").arg(kIntoSchema));
        attach->bind(1, file);
        attach->step();
        detach.emplace(*connection_);
        schema = kIntoSchema;
    }
    {
        // The inner block gives the lease back before the table is created. The schema prefix
        // makes the query look in the target file, and NOCASE matches SQLite's own view of table
        // names.
        StatementLease exists = connection_->cached(
            QStringLiteral("SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE").arg(schema));
        exists->bind(1, statement.intoTable);
        if (exists->step())
            throw DbError(DbErrorCode::Generic, QStringLiteral("Table '%1' already exists").arg(statement.intoTable));
    }

    const QString target = schema + u'.' + quoteIdentifier(statement.intoTable);
    QStringList names;
    for (const detail::ColumnInfo& column : columns)
        names << quoteIdentifier(column.name);
    QString select = statement.sql;
    // Added only for a single source table, as a join has no one rowid to order by, and an ORDER
    // BY in the statement takes precedence.
    if (!statement.hasOrderBy && !statement.singleTable.isEmpty())
        select += QStringLiteral(" ORDER BY rowid");  // rows keep their table order

    // Table and rows are made in one transaction, and commit() is reached only after both have
    // succeeded.
    Transaction transaction(*this);
    connection_->exec(detail::createTableSql(target, columns));
    Statement copy(connection_->handle(),
                   QStringLiteral("INSERT INTO %1 (%2) %3").arg(target, names.join(QStringLiteral(", ")), select));
    copy.bindAll(params);
    while (copy.step()) {
    }
    const int copied = int(connection_->changes());
    transaction.commit();
    connection_->noteAllChanged();
    return copied;
}

// Takes a SELECT or a bare table name: "[my table]" becomes "SELECT * FROM [my table]". Other
// statements are refused before anything runs.
std::unique_ptr<Recordset> Database::openRecordset(const QString& sql, const QVariantList& params)
{
    connection_->requireOpen();
    QString text = sql.trimmed();
    // A table named alone opens all of its rows.
    static const QRegularExpression tableName(QStringLiteral(R"(^(\w+|\[[^\]]+\])$)"));
    if (tableName.match(text).hasMatch())
        text = QStringLiteral("SELECT * FROM ") + text;
    const TranslatedSql statement = translateJetSql(text);
    if (statement.kind != TranslatedSql::Kind::Select)
        throw DbError(DbErrorCode::Generic, QStringLiteral("Not a query: \"%1\"").arg(sql));
    // When the connection has a store of kept reads, the query goes through it; otherwise a
    // Dynaset is opened. Both get the shared connection, so they do not depend on this object
    // staying alive.
    if (connection_->kept)
        return detail::OpenKeptRecordset(*connection_->kept, connection_, statement, params);
    return std::make_unique<detail::Dynaset>(connection_, statement, params);
}

TableVersion Database::tableVersion(const QString& table)
{
    connection_->requireOpen();
    // Comes before generation() is read, so that the version returned is taken after the look at
    // other connections.
    connection_->checkOtherConnections();
    return {connection_->serial(), connection_->generation(table)};
}

void Database::createTable(const TableDef& table)
{
    connection_->requireOpen();
    // SQLite has no tables without columns, so an empty definition is refused before any SQL is
    // built.
    if (table.name.isEmpty() || table.fields.empty())
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("A table needs a name and at least one field"));
    std::vector<detail::ColumnInfo> columns;
    for (const FieldDef& field : table.fields)
        columns.push_back(detail::columnFromField(field));
    connection_->exec(detail::createTableSql(quoteIdentifier(table.name), columns));
    connection_->noteAllChanged();
}

void Database::renameTable(const QString& from, const QString& to)
{
    // Identifiers cannot be bound as values, so both names are quoted into the text.
    connection_->exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdentifier(from), quoteIdentifier(to)));
    connection_->noteAllChanged();
}

bool Database::tableExists(const QString& name) const
{
    StatementLease exists = connection_->cached(
        QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    exists->bind(1, name);
    return exists->step();
}

QStringList Database::tableNames() const
{
    // The underscore is a wildcard in LIKE. The escape makes it literal, so that just SQLite's
    // internal "sqlite_" tables are hidden and a table such as "sqlitedata" is listed.
    StatementLease names = connection_->cached(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    QStringList result;
    while (names->step())
        result << names->columnValue(0).toString();
    return result;
}

TableDef Database::tableDef(const QString& name) const
{
    TableDef table;
    table.name = name;
    for (const detail::ColumnInfo& column : detail::readColumns(*connection_, name)) {
        FieldDef field = column.field;
        // A declared type that was not recognised is replaced by the nearest one its affinity
        // suggests, so a table made by another program can still be described.
        if (!column.known)
            field.type = typeByAffinity(column.declared);
        table.fields.push_back(field);
    }
    return table;
}

// ---- transactions -------------------------------------------------------------------------------

void Database::beginTrans()
{
    Connection& c = *connection_;
    // SQLite has no nested BEGIN, so a read snapshot that is still open must end first.
    c.endSnapshot();
    if (c.transactionDepth > 0)
        c.exec(QStringLiteral("SAVEPOINT ") + savepointName(c.transactionDepth));
    else if (sqlite3_db_readonly(c.requireOpen(), "main") == 1)
        c.exec(QStringLiteral("BEGIN"));
    else
        // The write lock is taken at once, waiting while another program holds it: a transaction
        // that read first and wanted to write later would be refused at once, without a wait, when
        // another connection was writing (SQLite cannot wait there without risking a deadlock).
        c.exec(QStringLiteral("BEGIN IMMEDIATE"));
    // Raised only after the statement has succeeded; when BEGIN or SAVEPOINT throws, the depth
    // still describes what is open.
    ++c.transactionDepth;
}

void Database::commitTrans()
{
    Connection& c = *connection_;
    if (c.transactionDepth == 0)
        throw DbError(DbErrorCode::Generic, QStringLiteral("Commit without a transaction"));
    // Autocommit is on exactly when no transaction is open, so finding it on at a depth above 0
    // shows that SQLite has already rolled back.
    if (sqlite3_get_autocommit(c.requireOpen())) {
        // SQLite ended the transaction itself after an error: nothing of it is left to commit.
        c.transactionDepth = 0;
        c.noteAllChanged();
        throw DbError(DbErrorCode::Generic, QStringLiteral("The transaction was rolled back by the database"));
    }
    // The savepoint of a level carries the depth before it began. The second beginTrans() sets
    // q40_level_1 and raises the depth to 2, so the commit at depth 2 releases q40_level_1. Its
    // changes become permanent only with the outer COMMIT.
    if (c.transactionDepth == 1)
        c.exec(QStringLiteral("COMMIT"));
    else
        c.exec(QStringLiteral("RELEASE ") + savepointName(c.transactionDepth - 1));
    // Not reached when COMMIT throws, for example because the file is busy, so the transaction
    // still counts as open and can be retried or rolled back.
    --c.transactionDepth;
}

void Database::rollback()
{
    Connection& c = *connection_;
    if (c.transactionDepth == 0)
        throw DbError(DbErrorCode::Generic, QStringLiteral("Rollback without a transaction"));
    // Noted before the work, so that data read inside the transaction counts as outdated even if
    // the rollback itself throws.
    c.noteAllChanged();
    if (sqlite3_get_autocommit(c.requireOpen())) {
        // SQLite has undone all levels at once, so the depth goes straight to 0 and there is
        // nothing left to roll back.
        c.transactionDepth = 0;
        return;
    }
    if (c.transactionDepth == 1) {
        c.exec(QStringLiteral("ROLLBACK"));
    } else {
        const QString savepoint = savepointName(c.transactionDepth - 1);
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE removes it, so
        // its name is free for the next nested level.
        c.exec(QStringLiteral("ROLLBACK TO ") + savepoint);
        c.exec(QStringLiteral("RELEASE ") + savepoint);
    }
    --c.transactionDepth;
}

} // namespace q40::db
