/*
 * Adds rows to one table through the record set interface without reading any back. addNew fills a
 * buffer with the table's defaults, setField converts a value into it and marks the field, and
 * update inserts just the marked fields and ends the pending row. Moves, searches and deletion
 * drop a pending row. The INSERT for each combination of marked fields is looked up once and
 * reused while the set is open.
 */
#include "platform/db/append_only_set.h"

#include "platform/db/append_only.h"
#include "platform/db/dynaset.h"
#include "platform/db/kept_reads.h"
#include "platform/db/field_value.h"
#include "platform/db/sql_translator.h"
#include "platform/db/sqlite_connection.h"

namespace q40::db::detail {

namespace {

[[noreturn]] void noCurrentRecord()
{
    throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("No current record: the record set only adds rows"));
}

} // namespace

AppendOnlySet::AppendOnlySet(std::shared_ptr<Connection> connection, const QString& table, std::vector<ColumnInfo> columns)
    : connection_(std::move(connection)), table_(table), columns_(std::move(columns))
{
    for (int c = 0; c < int(columns_.size()); ++c) {
        // Folded here and again in fieldIndex, which makes field names match whatever their case.
        const QString key = columns_[size_t(c)].name.toCaseFolded();
        if (!indexByName_.contains(key))  // of two fields with one name, the first answers
            indexByName_.insert(key, c);
        defaults_.push_back(columns_[size_t(c)].field.defaultValue);
    }
    dirty_.assign(columns_.size(), 0);
}

void AppendOnlySet::requireOpen() const
{
    if (closed_)
        throw DbError(DbErrorCode::Closed, QStringLiteral("The record set is closed"));
    // The connection can be closed while this set is still open, so both are checked.
    connection_->requireOpen();
}

bool AppendOnlySet::eof() const
{
    requireOpen();
    return true;
}

bool AppendOnlySet::bof() const
{
    requireOpen();
    return true;
}

int AppendOnlySet::recordCount() const
{
    requireOpen();
    // Stays 0 even after update has inserted rows.
    return 0;
}

void AppendOnlySet::moveFirst()
{
    requireOpen();
    // Cleared before the throw: a caller that catches the error has lost the pending row and must
    // call addNew again.
    pending_ = false;
    noCurrentRecord();
}

void AppendOnlySet::moveLast() { moveFirst(); }
void AppendOnlySet::moveNext() { moveFirst(); }
void AppendOnlySet::movePrevious() { moveFirst(); }

int AppendOnlySet::fieldCount() const
{
    requireOpen();
    return int(columns_.size());
}

QString AppendOnlySet::fieldName(int index) const { return columns_[size_t(checkedIndex(index))].name; }

int AppendOnlySet::fieldIndex(const QString& name) const
{
    requireOpen();
    // An unknown name gives -1 here; checkedIndex turns that into NoSuchField.
    return indexByName_.value(name.toCaseFolded(), -1);
}

int AppendOnlySet::checkedIndex(int index) const
{
    requireOpen();
    if (index < 0 || index >= int(columns_.size()))
        throw DbError(DbErrorCode::NoSuchField, QStringLiteral("No field %1 (the record set has %2)").arg(index).arg(columns_.size()));
    return index;
}

int AppendOnlySet::checkedIndex(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(DbErrorCode::NoSuchField, QStringLiteral("No field '%1' in the record set").arg(name));
    return index;
}

QVariant AppendOnlySet::field(int index) const
{
    // Checked before the pending row, so a bad index reports NoSuchField even when no row is
    // pending.
    const int i = checkedIndex(index);
    if (!pending_)
        noCurrentRecord();
    return buffer_[size_t(i)];
}

QVariant AppendOnlySet::field(const QString& name) const { return field(checkedIndex(name)); }

void AppendOnlySet::findFirst(const Criteria&)
{
    requireOpen();
    // A search abandons the pending row without an error; noMatch then tells the caller that
    // nothing was found.
    pending_ = false;
}

void AppendOnlySet::findNext(const Criteria& criteria) { findFirst(criteria); }
void AppendOnlySet::findLast(const Criteria& criteria) { findFirst(criteria); }
void AppendOnlySet::findPrevious(const Criteria& criteria) { findFirst(criteria); }

bool AppendOnlySet::noMatch() const
{
    requireOpen();
    return true;
}

void AppendOnlySet::addNew()
{
    requireOpen();
    // The defaults are there for field() to read back. update leaves unmarked fields out of the
    // INSERT, so the database fills those in itself. Calling addNew again discards an unfinished
    // row.
    buffer_ = defaults_;
    std::fill(dirty_.begin(), dirty_.end(), 0);
    pending_ = true;
}

void AppendOnlySet::edit()
{
    requireOpen();
    // Unlike the moves, this throws without dropping a pending row.
    noCurrentRecord();
}

void AppendOnlySet::setField(int index, const QVariant& value)
{
    const int i = checkedIndex(index);
    if (!pending_)
        throw DbError(DbErrorCode::NoEditInProgress, QStringLiteral("Update or field assignment without AddNew or Edit"));
    const ColumnInfo& column = columns_[size_t(i)];
    // Converting at assignment lets field() return the converted value before the row is written.
    // A column whose type is not known takes the value as given. If the conversion throws, the
    // field keeps its earlier value and mark.
    buffer_[size_t(i)] = column.known ? convertForField(column.field, value) : value;
    dirty_[size_t(i)] = 1;
}

void AppendOnlySet::setField(const QString& name, const QVariant& value) { setField(checkedIndex(name), value); }

Statement& AppendOnlySet::insertFor(const std::vector<char>& fields)
{
    // The marks themselves are the key: rows that set the same fields share one statement,
    // whatever order they set them in.
    for (const Insert& insert : inserts_)
        if (insert.fields == fields)
            return *insert.statement;
    QStringList names;
    // Names go in column order, which update must follow when binding. With columns A, B, C and
    // only C and A set, the list is A, C with two placeholders.
    for (size_t c = 0; c < columns_.size(); ++c)
        if (fields[c])
            names << quoteIdentifier(columns_[c].name);
    // With no field set there is no column list to write, and SQLite takes DEFAULT VALUES for such
    // a row.
    const QString sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table_))
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(quoteIdentifier(table_), names.join(QStringLiteral(", ")),
                                                   QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    Statement& statement = *connection_->cached(sql);
    // A plain pointer is enough: the connection owns the statement, and connection_ keeps the
    // connection alive.
    inserts_.push_back({fields, &statement});
    return statement;
}

void AppendOnlySet::update()
{
    requireOpen();
    if (!pending_)
        throw DbError(DbErrorCode::NoEditInProgress, QStringLiteral("Update or field assignment without AddNew or Edit"));
    {
        StatementLease insert(insertFor(dirty_));
        // SQLite parameters count from 1, and the position advances for marked fields only: with A
        // and C marked, A binds to 1 and C to 2.
        int position = 1;
        for (size_t c = 0; c < columns_.size(); ++c)
            if (dirty_[c])
                insert->bind(position++, buffer_[c]);
        insert->step();
    }
    // Added rows change no row that another record set holds; the table's change is noted once
    // all the same, for whatever keys on it.
    if (!changeNoted_) {
        connection_->noteTableChanged(table_);
        changeNoted_ = true;
    }
    // Reached only after the insert went through. If binding or stepping throws, the row stays
    // pending with its values, and the caller can call update again or cancelUpdate.
    pending_ = false;
}

void AppendOnlySet::cancelUpdate()
{
    requireOpen();
    pending_ = false;
}

void AppendOnlySet::deleteCurrent()
{
    requireOpen();
    pending_ = false;
    noCurrentRecord();
}

void AppendOnlySet::close()
{
    // Closing twice does no harm. Clearing inserts_ drops only pointers; the prepared statements
    // stay with the connection.
    closed_ = true;
    pending_ = false;
    buffer_.clear();
    inserts_.clear();
}

} // namespace q40::db::detail

namespace q40::db {

std::unique_ptr<Recordset> OpenAppendOnly(Database& db, const QString& table)
{
    // The database shares its connection with the record sets it opens: one over none of the
    // table's rows gives the connection and the table's fields.
    auto none = db.openRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 1 = 0").arg(table));
    auto& probe = detail::DynasetOf(*none);
    if (!probe.isUpdatable())
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("Rows can be added to one table only: \"%1\"").arg(table));
    // The new set takes its own copies of the table name and columns and a share of the
    // connection, so it does not depend on the probing record set, which is destroyed on return.
    return std::make_unique<detail::AppendOnlySet>(probe.connection(), probe.table(), probe.columns());
}

} // namespace q40::db
