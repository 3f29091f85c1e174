#pragma once
#include <QString>
#include <stdexcept>

namespace q40::db {

// What went wrong at the database edge. Callers that "trap their errors" catch DbError
// and turn it into their neutral result; the codes let a caller tell a value that does
// not fit its field (skipped when an item is stored) from a broken file.
enum class DbErrorCode {
    Generic,          // anything else sqlite reports
    CannotOpen,       // file missing, not a database, locked
    NotADatabase,     // file exists but is no configuration database (or is truncated)
    NoSuchTable,
    NoSuchField,
    SyntaxError,      // a statement or criterion we cannot parse
    Overflow,         // number outside the declared type (Byte 0..255, Integer, Long)
    TypeMismatch,     // text that is not a number written to a numeric field
    FieldTooSmall,    // text longer than Text(n)
    NoCurrentRecord,  // field access or Edit at EOF/BOF or on a deleted row
    NotUpdatable,     // AddNew/Edit on a record set that is not a single table
    Constraint,       // any other constraint sqlite refuses
    NoEditInProgress, // SetField/Update without AddNew or Edit first
    Closed,           // the database or record set was closed
};

// How many times a statement met a damaged database file (a page that is not what it should be),
// and what SQLite said the last time. Procedures that trap their errors turn such a failure into
// their neutral result; a caller that compares the count before and after can still tell the
// user that the file is damaged instead of showing "no data".
quint64 DamageCount();
QString LastDamage();

class DbError : public std::runtime_error {
public:
    DbError(DbErrorCode code, const QString& message)
        : std::runtime_error(message.toStdString()), code_(code), message_(message) {}
    DbErrorCode code() const { return code_; }
    const QString& message() const { return message_; }

private:
    DbErrorCode code_;
    QString message_;
};

} // namespace q40::db
