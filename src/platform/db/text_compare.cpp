#include "platform/db/text_compare.h"

#include <sqlite3.h>

namespace q40::db {

int compareText(QStringView a, QStringView b)
{
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

namespace {

int collate(void*, int lengthA, const void* a, int lengthB, const void* b)
{
    // Registered for UTF-16 in native byte order, so the bytes are QChars already.
    const QStringView viewA(static_cast<const QChar*>(a), lengthA / 2);
    const QStringView viewB(static_cast<const QChar*>(b), lengthB / 2);
    return compareText(viewA, viewB);
}

} // namespace

void registerTextCollation(sqlite3* db)
{
    sqlite3_create_collation_v2(db, kTextCollation, SQLITE_UTF16_ALIGNED, nullptr, &collate, nullptr);
}

} // namespace q40::db
