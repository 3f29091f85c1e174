#pragma once
#include "platform/db/recordset.h"
#include <QVariantList>
#include <memory>

namespace q40::db {

class Database;
struct TranslatedSql;

namespace detail {
class Connection;
class Dynaset;
class KeptRecordsets;
} // namespace detail

// While one lives, a record set over one table's rows ("SELECT * FROM t [WHERE ...] [ORDER BY
// ...]" that reads no other table) is kept when the code that opened it lets it go. Opening the
// same statement with the same values again, while the table is as it was read (no write to it
// through this database, no rollback, no other connection's commit), gives back those rows at the
// first row, as a new open would give them, without reading the table again; the record set's
// index of a searched field is kept with it. Work that fills a sheet once for each of its
// selections (printing every selection to a file) reads each of its tables once this way. Scopes
// nest; the record sets are kept until the outermost ends. Use them on the thread that uses the
// database.
class KeptReads {
public:
    explicit KeptReads(Database* db);
    ~KeptReads();
    KeptReads(const KeptReads&) = delete;
    KeptReads& operator=(const KeptReads&) = delete;

private:
    std::shared_ptr<detail::Connection> connection_;
    std::unique_ptr<detail::KeptRecordsets> kept_;
};

namespace detail {

// The record set of the statement: one kept by the scope of the connection, back at its first
// row, when it is as it was read; else one read now, kept when it can be.
std::unique_ptr<Recordset> OpenKeptRecordset(KeptRecordsets& kept, const std::shared_ptr<Connection>& connection,
                                             const TranslatedSql& statement, const QVariantList& params);

// The dynaset that answers for a record set opened by Database::openRecordset.
Dynaset& DynasetOf(Recordset& opened);

} // namespace detail

} // namespace q40::db
