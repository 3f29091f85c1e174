/*
 * Wraps SQLite's C interface in statements and connections that own their handles. Values enter as
 * QVariant through bindValue and come back through columnValue, and failed calls become the
 * layer's own exceptions in throwSqliteError. A connection keeps compiled statements, column lists
 * and change counters, so that callers can tell when something they hold is out of date. A read
 * snapshot is an open transaction listed per thread; a writing statement ends it before its first
 * step.
 */
#include "platform/db/sqlite_connection.h"
#include "platform/db/write_failure.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <algorithm>
#include <atomic>
#include <limits>
#include <vector>
#include <sqlite3.h>

namespace q40::db::detail {

namespace {

// Names of the CHECK constraints that table creation writes, so a refused raw INSERT or UPDATE
// reports the same error as a refused write through a record set.
struct ConstraintKind {
    const char* prefix;
    DbErrorCode code;
    const char* text;
};
const ConstraintKind kConstraintKinds[] = {
    {"q40_range:", DbErrorCode::Overflow, "value out of range for field"},
    {"q40_type:", DbErrorCode::TypeMismatch, "value of the wrong type for field"},
    {"q40_size:", DbErrorCode::FieldTooSmall, "text too long for field"},
};

// Finds the constraint name in SQLite's message and takes what follows the prefix as the field.
// With the context "Save", a message ending in q40_size:City becomes "Save: text too long for
// field 'City'". Constraints without a known prefix keep SQLite's own wording.
DbError constraintError(const QString& detail, const QString& context)
{
    const int at = detail.indexOf(QLatin1String("q40_"));
    if (at >= 0) {
        const QString name = detail.mid(at);
        for (const ConstraintKind& kind : kConstraintKinds) {
            const QLatin1String prefix(kind.prefix);
            if (name.startsWith(prefix)) {
                return DbError(kind.code, QStringLiteral("%1: %2 '%3'")
                                              .arg(context, QLatin1String(kind.text), name.mid(prefix.size())));
            }
        }
    }
    return DbError(DbErrorCode::Constraint, context + QStringLiteral(": ") + detail);
}

// Both are shared by the whole process, and the count only goes up, so a caller can compare it
// with an earlier value.
quint64 gDamageCount = 0;
QString gLastDamage;

} // namespace

// Each path ends in a throw. Without a handle only the general text for the code is available.
void throwSqliteError(sqlite3* db, int rc, const QString& context)
{
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    const QString message = context.isEmpty() ? detail : context + QStringLiteral(": ") + detail;
    DbErrorCode code = DbErrorCode::Generic;
    // Extended result codes carry the basic code in their low byte: a failed CHECK is 275, and 275
    // & 0xff is 19, SQLITE_CONSTRAINT.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        code = DbErrorCode::NotADatabase;
        // Recorded before the throw, so the damage is counted even if a caller swallows the
        // exception.
        ++gDamageCount;
        gLastDamage = detail;
        break;
    case SQLITE_CANTOPEN:
        code = DbErrorCode::CannotOpen;
        break;
    case SQLITE_READONLY:
        throw WriteFailureError(WriteFailure::ReadOnly, message);
    case SQLITE_FULL:
        throw WriteFailureError(WriteFailure::DiskFull, message);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw WriteFailureError(WriteFailure::Busy, message);
    case SQLITE_IOERR:
        throw WriteFailureError(WriteFailure::IoError, message);
    case SQLITE_CONSTRAINT:
        throw constraintError(detail, context);
    case SQLITE_ERROR:
        // SQLITE_ERROR covers many causes without a finer code, so the message text has to tell
        // them apart. Text that matches none of these stays Generic.
        if (detail.startsWith(QLatin1String("no such table")))
            code = DbErrorCode::NoSuchTable;
        else if (detail.startsWith(QLatin1String("no such column")) || detail.contains(QLatin1String("has no column named")))
            code = DbErrorCode::NoSuchField;
        else if (detail.contains(QLatin1String("syntax error")) || detail.contains(QLatin1String("incomplete input"))
                 || detail.contains(QLatin1String("unrecognized token")))
            code = DbErrorCode::SyntaxError;
        break;
    default:
        break;
    }
    throw DbError(code, message);
}

void bindValue(sqlite3_stmt* stmt, int position, const QVariant& value)
{
    int rc = SQLITE_OK;
    if (!value.isValid()) {
        rc = sqlite3_bind_null(stmt, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // True is stored as -1, the same value the statement translator writes for TRUE, so
            // comparisons between the two match.
            rc = sqlite3_bind_int(stmt, position, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
            rc = sqlite3_bind_int64(stmt, position, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong v = value.toULongLong();
            // SQLite integers are signed 64-bit. A larger unsigned value is bound as a double,
            // which may cost its last digits.
            rc = v > qulonglong(std::numeric_limits<qint64>::max()) ? sqlite3_bind_double(stmt, position, double(v))
                                                                    : sqlite3_bind_int64(stmt, position, qint64(v));
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, position, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the local buffer is
            // gone when this block ends.
            rc = sqlite3_bind_blob64(stmt, position, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDate:
        case QMetaType::QDateTime: {
            // Dates are stored as ISO text, a date alone at midnight.
            const QDateTime when = value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
            // The format stops at seconds, so milliseconds are not stored.
            const QByteArray text = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            rc = sqlite3_bind_text(stmt, position, text.constData(), int(text.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString text = value.toString();
            // The length is given in bytes, two for each UTF-16 unit.
            rc = sqlite3_bind_text16(stmt, position, text.utf16(), int(text.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        throwSqliteError(sqlite3_db_handle(stmt), rc, QStringLiteral("Binding value %1").arg(position));
}

// ---- Statement --------------------------------------------------------------------------------

void Statement::Finalizer::operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }

Statement::Statement(sqlite3* db, const QString& sql, bool persistent) : db_(db), sql_(sql)
{
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()), persistent ? SQLITE_PREPARE_PERSISTENT : 0,
                                      &raw, &tail);
    // Ownership is taken before any of the checks below can throw, so the compiled statement is
    // finalized in those cases too.
    stmt_.reset(raw);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc, QStringLiteral("In statement \"%1\"").arg(sql));
    // SQLite reports success but gives no statement for text that is blank or holds only a
    // comment.
    if (!raw)
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Empty statement: \"%1\"").arg(sql));
    // SQLite compiles only the first statement and points tail at the rest. Anything there but
    // white space is refused, as it would otherwise be left unexecuted without notice.
    for (const char* p = tail; p && *p; ++p) {
        if (!QChar::isSpace(uchar(*p)))
            throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Only one statement at a time: \"%1\"").arg(sql));
    }
}

Statement::~Statement() = default;

int Statement::parameterCount() const { return sqlite3_bind_parameter_count(stmt_.get()); }

void Statement::bindAll(const QVariantList& values, int firstPosition)
{
    // Positions count from 1. With 5 parameters and firstPosition 3, exactly 5 - 3 + 1 = 3 values
    // are expected, for positions 3, 4 and 5; the earlier ones are bound separately.
    const int expected = parameterCount() - firstPosition + 1;
    if (values.size() != expected) {
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Statement \"%1\" takes %2 value(s), %3 given")
                                                    .arg(sql_)
                                                    .arg(expected)
                                                    .arg(values.size()));
    }
    for (int i = 0; i < values.size(); ++i)
        bind(firstPosition + i, values.at(i));
}

void Statement::bind(int position, const QVariant& value) { bindValue(stmt_.get(), position, value); }

namespace {
// The connections of this thread whose read snapshot is open.
std::vector<Connection*>& openSnapshots()
{
    // The list belongs to one thread, so a snapshot has to be ended or closed on the thread that
    // began it to be taken off again.
    thread_local std::vector<Connection*> connections;
    return connections;
}

void endSnapshotBeforeWrite(sqlite3* db)
{
    for (Connection* c : openSnapshots()) {
        if (c->handle() == db) {
            c->endSnapshot();
            // endSnapshot erases from the list this loop walks, so the loop must not go on
            // afterwards.
            return;
        }
    }
}
} // namespace

bool Statement::step()
{
    // Applies only before the first step of a statement that writes. SQLite counts plain BEGIN and
    // COMMIT as read-only, so the COMMIT that ends a snapshot does not come back here.
    if (!openSnapshots().empty() && !sqlite3_stmt_busy(stmt_.get()) && !sqlite3_stmt_readonly(stmt_.get()))
        endSnapshotBeforeWrite(db_);
    const int rc = sqlite3_step(stmt_.get());
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // A failed statement is reset before the throw so that a cached one can be run again.
    sqlite3_reset(stmt_.get());
    throwSqliteError(db_, rc, QStringLiteral("In statement \"%1\"").arg(sql_));
}

void Statement::reset()
{
    // Clearing the bindings as well keeps values from one use out of the next; a parameter left
    // unbound reads as NULL.
    sqlite3_reset(stmt_.get());
    sqlite3_clear_bindings(stmt_.get());
}

bool Statement::isReadOnly() const { return sqlite3_stmt_readonly(stmt_.get()) != 0; }

int Statement::columnCount() const { return sqlite3_column_count(stmt_.get()); }

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_.get(), column));
}

QString Statement::columnDeclaredType(int column) const
{
    // Empty for a result column that is an expression, since only table columns have a declared
    // type.
    return QString::fromUtf8(sqlite3_column_decltype(stmt_.get(), column));
}

QVariant Statement::columnValue(int column) const
{
    sqlite3_stmt* s = stmt_.get();
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(s, column);
        // Values that fit come back as int and larger ones as qlonglong, so the type of the
        // variant depends on the stored number.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(int(v));
        return QVariant(qlonglong(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(s, column));
    case SQLITE_TEXT: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(s, column));
        // Must follow the text16 call, which converts the value to UTF-16; half the byte count is
        // then the number of characters QString needs.
        const int bytes = sqlite3_column_bytes16(s, column);
        return QVariant(QString(reinterpret_cast<const QChar*>(text), bytes / 2));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(s, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(s, column)));
    }
    default:
        return QVariant();
    }
}

qint64 Statement::columnInt64(int column) const { return sqlite3_column_int64(stmt_.get(), column); }

// ---- Connection -------------------------------------------------------------------------------

void Connection::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Connection::Connection(sqlite3* db) : db_(db)
{
    // Serials start at 1 and are unique in the process, unlike the address of a connection, which
    // can be reused. The counter is atomic because connections may be created on several threads.
    static std::atomic<quint64> connections{0};
    serial_ = ++connections;
}

Connection::~Connection() { close(); }

sqlite3* Connection::requireOpen() const
{
    if (!db_)
        throw DbError(DbErrorCode::Closed, QStringLiteral("The database is closed"));
    return db_.get();
}

void Connection::close()
{
    cache_.clear();  // statements first: they belong to the handle
    db_.reset();
    transactionDepth = 0;
    // Closing the handle ends the transaction, so no COMMIT is needed. The list entry still has to
    // go, or it would point to a connection that no longer exists.
    if (snapshotOpen) {
        snapshotOpen = false;
        auto& open = openSnapshots();
        open.erase(std::remove(open.begin(), open.end(), this), open.end());
    }
}

void Connection::beginSnapshot()
{
    // SQLite does not nest BEGIN. With a transaction already open, or the database closed, the
    // call does nothing and snapshotOpen stays false.
    if (!isOpen() || transactionDepth > 0 || !sqlite3_get_autocommit(handle()))
        return;
    exec(QStringLiteral("BEGIN"));
    snapshotOpen = true;
    openSnapshots().push_back(this);
    // The first read takes the lock the transaction keeps, and notes any commit made before.
    checkOtherConnections();
}

void Connection::endSnapshot()
{
    if (!snapshotOpen)
        return;
    // The flag and the list entry are cleared before the COMMIT runs, so the connection no longer
    // counts as having a snapshot by then.
    snapshotOpen = false;
    auto& open = openSnapshots();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    // SQLite can roll a transaction back by itself after some errors; autocommit is then on again
    // and a COMMIT would fail.
    if (isOpen() && !sqlite3_get_autocommit(handle()))
        exec(QStringLiteral("COMMIT"));
}

// Only the layer's own statements are cached (a handful per table), so the cache needs no limit.
StatementLease Connection::cached(const QString& sql)
{
    sqlite3* db = requireOpen();
    auto it = cache_.find(sql);
    // The hash holds shared pointers, so a Statement keeps its address when the hash grows.
    if (it == cache_.end())
        it = cache_.insert(sql, std::make_shared<Statement>(db, sql, true));
    return StatementLease(**it);
}

void Connection::exec(const QString& sql)
{
    Statement statement(requireOpen(), sql);
    // Rows are discarded, but the statement must be stepped to its end to take full effect.
    while (statement.step()) {
    }
}

qint64 Connection::changes() const { return sqlite3_changes64(requireOpen()); }

quint64 Connection::generation(const QString& table) const
{
    // The sum rises with each note for this table and also follows the counter shared by all
    // tables. Names are case-folded here and in noteTableChanged, so spelling does not matter.
    return globalGeneration_ + tableGenerations_.value(table.toCaseFolded());
}

void Connection::noteTableChanged(const QString& table) { ++tableGenerations_[table.toCaseFolded()]; }

void Connection::checkOtherConnections()
{
    StatementLease version = cached(QStringLiteral("PRAGMA data_version"));
    if (!version->step())
        return;
    const qint64 now = version->columnInt64(0);
    // SQLite changes data_version when another connection commits, not for commits made here. A
    // negative stored value means there is no earlier reading to compare with.
    if (dataVersion_ >= 0 && now != dataVersion_)
        noteAllChanged();
    dataVersion_ = now;
}

const std::vector<ColumnInfo>* Connection::cachedColumns(const QString& table)
{
    StatementLease version = cached(QStringLiteral("PRAGMA schema_version"));
    const qint64 now = version->step() ? version->columnInt64(0) : -1;
    // Any change to the schema discards the columns of all tables. On nullptr the caller reads the
    // columns and stores them with cacheColumns, which files them under the version seen here, so
    // this call has to come first. The returned pointer holds only until the cache next changes.
    if (now != columnsSchemaVersion_) {
        columns_.clear();
        columnsSchemaVersion_ = now;
    }
    const auto it = columns_.constFind(table);
    return it == columns_.constEnd() ? nullptr : &*it;
}

void Connection::cacheColumns(const QString& table, const std::vector<ColumnInfo>& columns)
{
    columns_.insert(table, columns);
}

} // namespace q40::db::detail

namespace q40::db {

quint64 DamageCount() { return detail::gDamageCount; }

QString LastDamage() { return detail::gLastDamage; }

} // namespace q40::db
