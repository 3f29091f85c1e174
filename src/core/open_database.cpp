#include "core/open_database.h"
#include "core/globals.h"

namespace q40 {

namespace {
db::Database& required(const std::unique_ptr<db::Database>& db, const char* what)
{
    if (!db)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("%1 is not open").arg(QLatin1String(what)));
    return *db;
}
} // namespace

db::Database& ConfigDatabase()
{
    return required(gDbConfig, "the configuration database");
}

db::Database& ReferenceDatabase()
{
    return required(gDbSheetInfo, "the reference database");
}

} // namespace q40
