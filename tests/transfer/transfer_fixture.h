#pragma once
#include "common/program_db_copies.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace q40::test {

// A small table: fields (name, type) in order, rows of values.
struct SmallTable {
    QString name;
    std::vector<db::FieldDef> fields;
    std::vector<QVariantList> rows;
};

inline db::FieldDef byteField(const QString& name) { return {name, db::FieldType::Byte}; }
inline db::FieldDef shortField(const QString& name) { return {name, db::FieldType::Integer}; }
inline db::FieldDef textField(const QString& name, int size = 20) { return {name, db::FieldType::Text, size}; }

inline void addTable(db::Database& db, const SmallTable& t)
{
    db.createTable({t.name, t.fields});
    QStringList names;
    for (const auto& f : t.fields)
        names << f.name;
    for (const QVariantList& row : t.rows)
        InsertRow(db, t.name, names, row);
}

// The build's reference database as gDbSheetInfo, a configuration file and a working copy made
// empty in a folder of the test's own, and scripted dialogs.
class TransferFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDbSheetInfo = db::Database::open(programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        gDbVersion = 411;
        gCountryId = 1;
        filePath = dir.filePath(QStringLiteral("file.QVM"));
        workPath = dir.filePath(QStringLiteral("workdb_Q40.mdb"));
        file = db::Database::create(filePath);
        work = db::Database::create(workPath);
    }
    void TearDown() override
    {
        file.reset();
        work.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
    }

    QTemporaryDir dir;
    QString filePath, workPath;
    std::unique_ptr<db::Database> file, work;
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
};

} // namespace q40::test
