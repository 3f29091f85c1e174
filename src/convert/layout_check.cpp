/*
 * Compares a file's tables with the layout its version should have and reports the first
 * difference as a sentence. The expected layout is derived from the template database, and only
 * the presence of a table and its number of fields are compared, not field names or types.
 */
#include "convert/layout_check.h"
#include "convert/version_layout.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/version_text.h"
#include "platform/db/database.h"
#include "platform/paths.h"

namespace q40 {

namespace convert {

namespace {

constexpr int kTextFieldCount = 31812;
constexpr int kTextTableMissing = 31813;
constexpr int kTextTableNotHeld = 31814;

} // namespace

QString LayoutMismatch(db::Database& file, db::Database& templateDb, int version)
{
    const QString at = VersionText(version);
    for (const ExpectedTable& table : LayoutOfVersion(templateDb, version)) {
        const bool there = file.tableExists(table.name);
        switch (table.holding) {
        // Passes whether the table is there or not, and with whatever number of fields.
        case Holding::Replaced:
            break;
        case Holding::Absent:
            if (there)
                return LoadTitleString(kTextTableNotHeld).arg(table.name, at);
            break;
        case Holding::Template:
        case Holding::Fields: {
            if (!there)
                return LoadTitleString(kTextTableMissing).arg(table.name, at);
            const int fields = int(file.tableDef(table.name).fields.size());
            // Either count is accepted, but the message names only the count of the version
            // itself.
            if (fields != table.fields && fields != table.convertedFields)
                return LoadTitleString(kTextFieldCount).arg(table.name).arg(fields).arg(at).arg(table.fields);
            break;
        }
        }
    }
    return {};
}

} // namespace convert

QString ConfigLayoutMismatch(int version)
{
    // With no configuration open there is nothing to compare, which reads the same as a match.
    if (!gDbConfig)
        return {};
    auto templateDb = db::Database::open(paths::templateDbPath(), true);
    return convert::LayoutMismatch(*gDbConfig, *templateDb, version);
}

} // namespace q40
