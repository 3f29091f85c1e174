/*
 * Reads the whole result of a query into memory and lets callers walk, search and, for a single
 * table, change it. Navigation and finds move one position over the remembered rows; a deleted row
 * keeps its slot, so positions never shift. Writes are gathered in a buffer by addNew or edit and
 * setField, sent to SQLite by update, and then read back into memory. Two counters keep this
 * consistent: the table's generation on the connection tells when the remembered rows must be read
 * again, and the row version tells when the per-column indexes used by forward finds are out of
 * date.
 */
#include "platform/db/dynaset.h"

#include "platform/db/field_value.h"
#include "platform/db/sql_translator.h"
#include "platform/db/sqlite_connection.h"
#include <sqlite3.h>
#include <algorithm>

namespace q40::db::detail {

namespace {

[[noreturn]] void noCurrentRecord(const QString& why)
{
    throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("No current record: %1").arg(why));
}

[[noreturn]] void noEditInProgress()
{
    throw DbError(DbErrorCode::NoEditInProgress, QStringLiteral("Update or field assignment without AddNew or Edit"));
}

} // namespace

// Shares ownership of the connection object, so it outlives the Database that opened it;
// requireOpen still reports when that connection has been closed.
Dynaset::Dynaset(std::shared_ptr<Connection> connection, const TranslatedSql& statement, const QVariantList& params)
    : connection_(std::move(connection))
{
    load(statement, params);
}

void Dynaset::load(const TranslatedSql& statement, const QVariantList& params)
{
    sqlite3* db = connection_->requireOpen();
    connection_->checkOtherConnections();  // the baseline for noticing their later changes
    QString sql = statement.sql;
    int firstColumn = 0;
    if (!statement.singleTable.isEmpty()) {
        // Updatable: remember each row's rowid, and keep table (insertion) order where the
        // statement asks for none, or among rows its ORDER BY leaves equal.
        table_ = statement.singleTable;
        columns_ = readColumns(*connection_, table_);
        static const QLatin1String selectAll("SELECT *");
        // The rewrite below swaps this exact prefix, so a single-table statement must arrive from
        // the translator beginning with it.
        Q_ASSERT(sql.startsWith(selectAll));
        // "SELECT * FROM t WHERE a = ?" becomes "SELECT rowid, * FROM t WHERE a = ? ORDER BY
        // rowid"; a statement ending in "ORDER BY b" ends in "ORDER BY b, rowid" instead.
        sql = QStringLiteral("SELECT rowid, *") + sql.mid(selectAll.size())
              + (statement.hasOrderBy ? QStringLiteral(", rowid") : QStringLiteral(" ORDER BY rowid"));
        // Column 0 is now the rowid, so the table's own fields start at 1.
        firstColumn = 1;
    }
    Statement query(db, sql);
    // Checked before the first step: a statement that would write is refused without having run.
    if (query.columnCount() == 0 || !query.isReadOnly())
        throw DbError(DbErrorCode::Generic, QStringLiteral("Not a query: \"%1\"").arg(statement.sql));
    query.bindAll(params);
    // With no single table behind it, the fields are described from the result columns, and a type
    // that cannot be parsed leaves the column's values unconverted.
    if (table_.isEmpty()) {
        for (int c = 0; c < query.columnCount(); ++c) {
            ColumnInfo column;
            column.name = query.columnName(c);
            column.declared = query.columnDeclaredType(c);
            column.field.name = column.name;
            column.known = parseDeclaredType(column.declared, column.field);
            columns_.push_back(column);
        }
    } else if (query.columnCount() - 1 != int(columns_.size())) {
        // One column is taken off for the added rowid. A mismatch means the fields read earlier no
        // longer line up with the values, so storing them would put values under wrong names.
        throw DbError(DbErrorCode::Generic, QStringLiteral("Layout of table '%1' changed while it was read").arg(table_));
    }
    for (int c = 0; c < int(columns_.size()); ++c) {
        const QString key = columns_[size_t(c)].name.toCaseFolded();
        if (!indexByName_.contains(key))  // of two fields with one name, the first answers
            indexByName_.insert(key, c);
    }
    while (query.step()) {
        Row row;
        row.rowid = firstColumn ? query.columnInt64(0) : 0;
        row.values = readRow(query, firstColumn);
        rows_.push_back(std::move(row));
    }
    liveRows_ = int(rows_.size());
    // Moves the version off 0, the value a newly made KeyIndex carries, so an index never looks
    // current before it is built.
    ++rowsVersion_;
    current_ = rows_.empty() ? -1 : 0;
    if (!table_.isEmpty())
        seenGeneration_ = connection_->generation(table_);
    // These two stay fixed from here on, while seenGeneration_ follows later refreshes and own
    // writes; rewindIfAsRead needs the state at load time.
    readGeneration_ = seenGeneration_;
    readRowsVersion_ = rowsVersion_;
}

// Compares with the generation at load rather than the last one seen, since a refresh or an own
// write brings seenGeneration_ up to date although the rows may differ from a new query's. The
// indexes are kept, as the rows have not changed.
bool Dynaset::rewindIfAsRead()
{
    if (closed_ || table_.isEmpty() || !connection_->isOpen())
        return false;
    connection_->checkOtherConnections();
    if (connection_->generation(table_) != readGeneration_ || rowsVersion_ != readRowsVersion_)
        return false;
    current_ = rows_.empty() ? -1 : 0;
    noMatch_ = false;
    pending_ = Pending::None;
    buffer_.clear();
    dirty_.clear();
    return true;
}

std::vector<QVariant> Dynaset::readRow(const Statement& statement, int firstColumn) const
{
    std::vector<QVariant> values;
    values.reserve(columns_.size());
    for (int c = 0; c < int(columns_.size()); ++c) {
        const ColumnInfo& column = columns_[size_t(c)];
        const QVariant stored = statement.columnValue(firstColumn + c);
        values.push_back(column.known ? valueFromStorage(column.field, stored) : stored);
    }
    return values;
}

// Fetches one row as the table now holds it, or nothing when the rowid is gone. Writers use it so
// that the remembered values match what was stored.
std::optional<std::vector<QVariant>> Dynaset::readStoredRow(qint64 rowid) const
{
    StatementLease read = connection_->cached(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_)));
    read->bind(1, rowid);
    if (!read->step())
        return std::nullopt;
    return readRow(*read, 0);
}

void Dynaset::requireOpen() const
{
    if (closed_)
        throw DbError(DbErrorCode::Closed, QStringLiteral("The record set is closed"));
    connection_->requireOpen();
}

// Tests for closure first, so a closed record set reports Closed rather than NotUpdatable.
void Dynaset::requireUpdatable() const
{
    requireOpen();
    if (table_.isEmpty())
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("The record set is not updatable (it does not read one whole table)"));
}

bool Dynaset::isLive(int index) const { return index >= 0 && index < int(rows_.size()) && !rows_[size_t(index)].deleted; }

// Keeps the slot, because current_ and the index lists refer to rows by position. The deleted flag
// must be set before rowChanged, which reads it to know that the row holds no value now; the old
// values are handed over so it can find the entry to remove.
void Dynaset::markDeleted(int index) const
{
    Row& row = rows_[size_t(index)];
    if (!row.deleted) {
        row.deleted = true;
        const std::vector<QVariant> before = std::move(row.values);
        row.values.clear();
        --liveRows_;
        rowChanged(index, before);
    }
}

// Brings remembered rows up to date by rowid, reading the table once. Rows that have vanished are
// marked deleted, but rows added elsewhere are not picked up, and the original filter and order
// are not applied again: a row edited so that it no longer meets the WHERE stays in the set.
void Dynaset::refreshIfStale() const
{
    if (table_.isEmpty() || connection_->generation(table_) == seenGeneration_)
        return;
    QHash<qint64, std::vector<QVariant>> stored;
    {
        StatementLease all = connection_->cached(QStringLiteral("SELECT rowid, * FROM %1").arg(quoteIdentifier(table_)));
        while (all->step())
            stored.insert(all->columnInt64(0), readRow(*all, 1));
    }
    for (int i = 0; i < int(rows_.size()); ++i) {
        Row& row = rows_[size_t(i)];
        if (row.deleted)
            continue;
        auto it = stored.find(row.rowid);
        if (it == stored.end())
            markDeleted(i);
        else
            row.values = std::move(*it);
    }
    // Values were replaced above without telling rowChanged, so this makes every index out of
    // date, including those markDeleted has just adjusted.
    ++rowsVersion_;
    seenGeneration_ = connection_->generation(table_);
}

// Announces the write to others using the table and takes the new generation as seen, which spares
// this record set a full re-read. Callers refresh before writing; otherwise an earlier change made
// elsewhere would be passed over as seen.
void Dynaset::noteOwnWrite()
{
    connection_->noteTableChanged(table_);
    seenGeneration_ = connection_->generation(table_);
}

// ---- navigation ---------------------------------------------------------------------------------

bool Dynaset::eof() const
{
    requireOpen();
    // An empty set is at EOF and BOF at once: current_ is -1 and no row is live. Deleting the last
    // live row does not make it EOF by itself; moveNext must first step off that slot.
    return current_ >= int(rows_.size()) || (current_ < 0 && liveRows_ == 0);
}

bool Dynaset::bof() const
{
    requireOpen();
    return current_ < 0 || (current_ >= int(rows_.size()) && liveRows_ == 0);
}

int Dynaset::recordCount() const
{
    requireOpen();
    refreshIfStale();
    return liveRows_;
}

// Looks for commits by other connections, which moveNext and movePrevious do not do at each step.
// When no live row is left it throws and the position stays where it was.
void Dynaset::moveFirst()
{
    requireOpen();
    pending_ = Pending::None;
    connection_->checkOtherConnections();
    refreshIfStale();
    for (int i = 0; i < int(rows_.size()); ++i) {
        if (isLive(i)) {
            current_ = i;
            return;
        }
    }
    noCurrentRecord(QStringLiteral("the record set is empty"));
}

void Dynaset::moveLast()
{
    requireOpen();
    pending_ = Pending::None;
    connection_->checkOtherConnections();
    refreshIfStale();
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (isLive(i)) {
            current_ = i;
            return;
        }
    }
    noCurrentRecord(QStringLiteral("the record set is empty"));
}

void Dynaset::moveNext()
{
    requireOpen();
    pending_ = Pending::None;
    if (eof())
        noCurrentRecord(QStringLiteral("already at the end"));
    refreshIfStale();
    // Steps over deleted slots. With four rows of which 1 and 2 are deleted, it goes from 0 to 3
    // and then to 4, which is EOF. From BOF it reaches the first live row.
    do
        ++current_;
    while (current_ < int(rows_.size()) && !isLive(current_));
}

void Dynaset::movePrevious()
{
    requireOpen();
    pending_ = Pending::None;
    if (bof())
        noCurrentRecord(QStringLiteral("already at the beginning"));
    refreshIfStale();
    // The mirror of moveNext: from EOF it lands on the last live row, and from the first live row
    // it ends at -1, which is BOF.
    do
        --current_;
    while (current_ >= 0 && !isLive(current_));
}

// ---- fields -------------------------------------------------------------------------------------

int Dynaset::fieldCount() const
{
    requireOpen();
    return int(columns_.size());
}

QString Dynaset::fieldName(int index) const
{
    return columns_[size_t(checkedIndex(index))].name;
}

// Gives -1 for an unknown name, which searches rely on; checkedIndex turns the same result into
// NoSuchField.
int Dynaset::fieldIndex(const QString& name) const
{
    requireOpen();
    return indexByName_.value(name.toCaseFolded(), -1);
}

int Dynaset::checkedIndex(int index) const
{
    requireOpen();
    if (index < 0 || index >= int(columns_.size()))
        throw DbError(DbErrorCode::NoSuchField, QStringLiteral("No field %1 (the record set has %2)").arg(index).arg(columns_.size()));
    return index;
}

int Dynaset::checkedIndex(const QString& name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DbError(DbErrorCode::NoSuchField, QStringLiteral("No field '%1' in the record set").arg(name));
    return index;
}

const Dynaset::Row& Dynaset::currentRow() const
{
    if (current_ < 0 || current_ >= int(rows_.size()))
        noCurrentRecord(current_ < 0 ? QStringLiteral("before the first record") : QStringLiteral("after the last record"));
    // The refresh may find that this very row was deleted elsewhere, so the deleted test must
    // follow it. It never removes slots, so the range test above still holds.
    refreshIfStale();
    if (rows_[size_t(current_)].deleted)
        noCurrentRecord(QStringLiteral("the record was deleted"));
    return rows_[size_t(current_)];
}

QVariant Dynaset::field(int index) const
{
    const int i = checkedIndex(index);
    // During AddNew or Edit the buffer answers, so callers see the values they have just set, and
    // AddNew works without a current record.
    if (pending_ != Pending::None)
        return buffer_[size_t(i)];
    return currentRow().values[size_t(i)];
}

QVariant Dynaset::field(const QString& name) const { return field(checkedIndex(name)); }

// ---- find ---------------------------------------------------------------------------------------

void Dynaset::findFirst(const Criteria& criteria)
{
    requireOpen();
    connection_->checkOtherConnections();
    search(0, +1, criteria);
}

void Dynaset::findNext(const Criteria& criteria)
{
    requireOpen();
    // From row 2 the search starts at 3, and from BOF at 0. At EOF the start lies past the rows,
    // so nothing matches.
    search(current_ < 0 ? 0 : current_ + 1, +1, criteria);
}

void Dynaset::findLast(const Criteria& criteria)
{
    requireOpen();
    connection_->checkOtherConnections();
    search(int(rows_.size()) - 1, -1, criteria);
}

void Dynaset::findPrevious(const Criteria& criteria)
{
    requireOpen();
    // From EOF the last row is tested first; from BOF the start is negative and the search ends at
    // once with no match.
    search(current_ >= int(rows_.size()) ? int(rows_.size()) - 1 : current_ - 1, -1, criteria);
}

namespace {

// Types that can serve as index keys without loss. A Double such as 2.5 would be filed under a
// whole number it does not equal, so it is left out.
bool isWholeNumberType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
        return true;
    default:
        return false;
    }
}

} // namespace

// Distinguishes two kinds of failure: null means the index cannot answer, an empty list means no
// live row holds the value. The list belongs to the index, so use it before any row changes.
const std::vector<int>* Dynaset::indexedRows(int column, qint64 value) const
{
    KeyIndex& index = keyIndexes_[column];
    if (index.rowsVersion != rowsVersion_) {
        index = KeyIndex{rowsVersion_, true, {}};
        // Going upward keeps each list sorted, which the binary searches depend on. Values 5,
        // Null, 7, 5 give 5 -> {0, 3} and 7 -> {2}.
        for (int i = 0; i < int(rows_.size()); ++i) {
            if (!isLive(i))
                continue;
            const QVariant& stored = rows_[size_t(i)].values[size_t(column)];
            if (stored.isNull())
                continue;  // Null equals nothing
            if (!isWholeNumberType(stored)) {
                // Remembered together with the version, so later searches do not scan the column
                // again until a row changes.
                index.usable = false;
                index.rows.clear();
                break;
            }
            index.rows[stored.toLongLong()].push_back(i);
        }
    }
    if (!index.usable)
        return nullptr;
    static const std::vector<int> none;
    const auto it = index.rows.constFind(value);
    return it == index.rows.constEnd() ? &none : &*it;
}

// No value means the caller must search plainly, -1 means that no row from `from` on matches, and
// otherwise the result is the matching row.
std::optional<int> Dynaset::indexedSearch(const Criteria& criteria, const CriteriaMatcher& matcher, int from) const
{
    if (criteria.isEmpty())
        return std::nullopt;
    // The "field = whole number" parts that every match must meet: the root, or the operands of
    // Ands from the root down.
    std::vector<const Criteria::Node*> pending{&criteria.root()};
    const std::vector<int>* candidates = nullptr;
    while (!pending.empty()) {
        const Criteria::Node* node = pending.back();
        pending.pop_back();
        if (node->kind == Criteria::Node::Kind::And) {
            pending.push_back(node->right.get());
            pending.push_back(node->left.get());
            continue;
        }
        // Other parts are passed over, not refused: they cannot narrow the candidates, but the
        // matcher tests the whole criterion on each one.
        if (node->kind != Criteria::Node::Kind::Compare || node->op != Criteria::Op::Eq
            || !isWholeNumberType(node->value))
            continue;
        const int column = fieldIndex(node->field);
        if (column < 0)
            continue;
        const std::vector<int>* rows = indexedRows(column, node->value.toLongLong());
        // The shortest list leaves the fewest rows to test. For "a = 1 And b = 7" with 400 rows
        // holding the first value and 3 the second, only those 3 are candidates.
        if (rows && (!candidates || rows->size() < candidates->size()))
            candidates = rows;
    }
    if (!candidates)
        return std::nullopt;
    // The candidates hold every row the criterion can match, in table order.
    for (auto it = std::lower_bound(candidates->begin(), candidates->end(), from); it != candidates->end(); ++it) {
        if (isLive(*it) && matcher.matches(rows_[size_t(*it)].values))
            return *it;
    }
    return -1;
}

// Only an index that was current just before this change can be adjusted; one already behind has
// missed other changes and stays behind. Call it once for each changed row, after rows_ holds the
// new state.
void Dynaset::rowChanged(int row, const std::vector<QVariant>& before) const
{
    const quint64 previous = rowsVersion_++;
    if (keyIndexes_.isEmpty())
        return;
    for (auto it = keyIndexes_.begin(); it != keyIndexes_.end(); ++it) {
        KeyIndex& index = it.value();
        if (index.rowsVersion != previous || !index.usable)
            continue;  // built afresh at its next use
        const size_t column = size_t(it.key());
        const QVariant old = before.empty() ? QVariant() : before[column];
        // A deleted row counts as Null, as does the old value of an added row, so adding, editing
        // and deleting share the steps below.
        const QVariant now = isLive(row) ? rows_[size_t(row)].values[column] : QVariant();
        // Skipping also leaves the index's version behind, and that is what forces the rebuild.
        if (!now.isNull() && !isWholeNumberType(now))
            continue;  // the rebuild finds it no longer usable
        if (!old.isNull()) {
            auto held = index.rows.find(old.toLongLong());
            if (held != index.rows.end()) {
                // If row 4 changes from 5 to 7, the list {1, 4} under 5 becomes {1}, and {2, 9}
                // under 7 becomes {2, 4, 9}.
                const auto at = std::lower_bound(held->begin(), held->end(), row);
                if (at != held->end() && *at == row)
                    held->erase(at);
                if (held->empty())
                    index.rows.erase(held);
            }
        }
        if (!now.isNull()) {
            std::vector<int>& holders = index.rows[now.toLongLong()];
            holders.insert(std::lower_bound(holders.begin(), holders.end(), row), row);
        }
        index.rowsVersion = rowsVersion_;
    }
}

// Drops any AddNew or Edit under way. A failed search sets noMatch_ and leaves the position alone,
// so the caller is still on the row it came from.
void Dynaset::search(int from, int step, const Criteria& criteria)
{
    const CriteriaMatcher matcher(criteria, [this](const QString& name) { return fieldIndex(name); });
    pending_ = Pending::None;
    // Must come before the index is used, since the index is built from the remembered rows.
    refreshIfStale();
    // The index path only looks upward from a starting row, so backward searches take the plain
    // loop.
    if (step == 1 && from >= 0) {
        if (const std::optional<int> row = indexedSearch(criteria, matcher, from)) {
            noMatch_ = *row < 0;
            if (!noMatch_)
                current_ = *row;
            return;
        }
    }
    for (int i = from; i >= 0 && i < int(rows_.size()); i += step) {
        if (isLive(i) && matcher.matches(rows_[size_t(i)].values)) {
            current_ = i;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
}

bool Dynaset::noMatch() const
{
    requireOpen();
    return noMatch_;
}

// ---- writes -------------------------------------------------------------------------------------

void Dynaset::addNew()
{
    requireUpdatable();
    buffer_.clear();
    // The defaults are there for reading back through field(); they are not marked dirty, so the
    // INSERT leaves them to the table. The current position does not move until update.
    for (const ColumnInfo& column : columns_)
        buffer_.push_back(column.field.defaultValue);
    dirty_.assign(columns_.size(), false);
    pending_ = Pending::AddNew;
}

void Dynaset::edit()
{
    requireUpdatable();
    // Copied before anything else changes: if there is no current record this throws and no Edit
    // begins.
    buffer_ = currentRow().values;
    dirty_.assign(columns_.size(), false);
    pending_ = Pending::Edit;
}

void Dynaset::setField(int index, const QVariant& value)
{
    const int i = checkedIndex(index);
    if (pending_ == Pending::None)
        noEditInProgress();
    const ColumnInfo& column = columns_[size_t(i)];
    // Converts before marking the field, so a value that is refused with an exception leaves the
    // earlier one in the buffer.
    buffer_[size_t(i)] = column.known ? convertForField(column.field, value) : value;
    dirty_[size_t(i)] = true;
}

void Dynaset::setField(const QString& name, const QVariant& value) { setField(checkedIndex(name), value); }

void Dynaset::update()
{
    requireUpdatable();
    if (pending_ == Pending::None)
        noEditInProgress();
    refreshIfStale();
    if (pending_ == Pending::AddNew)
        writeAdded();
    else
        writeEdited();
    // Reached only when the write succeeded. After an exception the AddNew or Edit is still under
    // way, with its buffer, until it is retried, cancelled or dropped by a move.
    pending_ = Pending::None;
}

// Names only the fields that were set: with a and c set out of a, b, c, the statement is, quoting
// aside, INSERT INTO t (a, c) VALUES (?, ?).
void Dynaset::writeAdded()
{
    QStringList names;
    QVariantList values;
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (dirty_[c]) {
            names << quoteIdentifier(columns_[c].name);
            values << buffer_[c];
        }
    }
    // Fields not set take the table's defaults.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table_))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoteIdentifier(table_), names.join(QStringLiteral(", ")),
                                       QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    qint64 rowid = 0;
    {
        StatementLease insert = connection_->cached(sql);
        insert->bindAll(values);
        insert->step();
        // Taken straight after the insert, because the connection remembers only its latest one.
        rowid = sqlite3_last_insert_rowid(connection_->handle());
    }
    noteOwnWrite();
    Row row;
    row.rowid = rowid;
    // Reading back brings in the table's defaults for fields that were not set; the buffer serves
    // only if the row cannot be found.
    row.values = readStoredRow(rowid).value_or(buffer_);
    // Appended at the end whatever ORDER BY or WHERE the query had, and made the current record.
    rows_.push_back(std::move(row));
    ++liveRows_;
    current_ = int(rows_.size()) - 1;
    rowChanged(current_, {});
}

// The current row is still the one edit copied, because every move or find ends the Edit.
void Dynaset::writeEdited()
{
    const Row& row = currentRow();
    QStringList assignments;
    QVariantList values;
    for (size_t c = 0; c < columns_.size(); ++c) {
        if (dirty_[c]) {
            assignments << quoteIdentifier(columns_[c].name) + QStringLiteral(" = ?");
            values << buffer_[c];
        }
    }
    // Nothing was set, so the table is not touched and its generation stays the same; update still
    // ends the Edit.
    if (assignments.isEmpty())
        return;
    // The rowid goes last, to match the final placeholder in the WHERE.
    values << row.rowid;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(quoteIdentifier(table_), assignments.join(QStringLiteral(", ")));
    {
        StatementLease write = connection_->cached(sql);
        write->bindAll(values);
        write->step();
    }
    // SQLite counts a matched row even when its values stay the same, so zero means the row is
    // gone, for instance deleted by another connection whose commit was not yet noticed.
    const bool written = connection_->changes() > 0;
    noteOwnWrite();
    if (!written) {
        markDeleted(current_);
        noCurrentRecord(QStringLiteral("the record was deleted"));
    }
    const auto stored = readStoredRow(row.rowid);
    std::vector<QVariant> before = stored.value_or(buffer_);
    // After the swap `before` really holds the old values, which rowChanged needs to take the row
    // out of its former index lists.
    rows_[size_t(current_)].values.swap(before);
    rowChanged(current_, before);
}

void Dynaset::cancelUpdate()
{
    requireOpen();
    pending_ = Pending::None;
}

// Leaves the position on the deleted slot: reading a field there throws NoCurrentRecord until the
// caller moves, and moveNext goes on to the next live row.
void Dynaset::deleteCurrent()
{
    requireUpdatable();
    pending_ = Pending::None;
    const Row& row = currentRow();
    {
        StatementLease remove = connection_->cached(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteIdentifier(table_)));
        remove->bind(1, row.rowid);
        remove->step();
    }
    noteOwnWrite();
    markDeleted(current_);
}

// Frees the remembered rows but leaves the shared connection open for its other users. Calling it
// again does no harm.
void Dynaset::close()
{
    closed_ = true;
    pending_ = Pending::None;
    rows_.clear();
    buffer_.clear();
    liveRows_ = 0;
    ++rowsVersion_;
    keyIndexes_.clear();
}

} // namespace q40::db::detail
