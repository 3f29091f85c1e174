/*
 * Checks that writeDatabases turns a loaded DataSet into the reference and the template database,
 * and that the pair is replaced together or not at all. One test builds both into a temporary
 * folder and reads them back through Database, another blocks the second build and looks for the
 * old contents. The last opens the databases that the build placed beside the program, so it needs
 * that step to have run.
 */
#include "dbgen/data_set.h"
#include "dbgen/db_writer.h"
#include "fixture.h"
#include "platform/db/database.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "common/test_paths.h"

using namespace q40::dbgen;
using q40::db::Database;
using q40::db::FieldType;
using q40::test::DataFixture;

namespace {

std::string listed(const Problems& p) { return p.lines().join("\n").toStdString(); }

// Load problems are recorded with EXPECT because GoogleTest's ASSERT macros cannot be used in a
// function that returns a value. The calling test therefore goes on with whatever was loaded.
DataSet loadValid(DataFixture& f)
{
    Problems problems;
    DataSet data = loadDataSet(f.path(), problems);
    EXPECT_TRUE(problems.empty()) << listed(problems);
    return data;
}

} // namespace

TEST(DbWriter, BuildsBothDatabasesWithTheCataloguesTablesAndRows)
{
    DataFixture f = DataFixture::valid();
    // \N stands for Null. Row 128 uses it in both optional fields, so that Null can be told apart
    // from a field's default when the rows are read back.
    f.write("template/20000/id.tsv", "System_id\tpasscode\tmode\n128\t\\N\t\\N\n129\t1234\t\n130\tabcd\t2\n");
    const DataSet data = loadValid(f);
    QTemporaryDir out;
    Problems problems;
    ASSERT_TRUE(writeDatabases(data, out.path(), problems)) << listed(problems);
    // The build goes through a .tmp file, which must be gone after success.
    EXPECT_FALSE(QFile::exists(QDir(out.path()).filePath(referenceFileName() + ".tmp")));

    auto reference = Database::open(QDir(out.path()).filePath(referenceFileName()), true);
    // Comparing the lists checks the order of the tables as well as their names.
    EXPECT_EQ(reference->tableNames(),
              (QStringList{"lang_table", "TREE_TEXT", "item_select", "sheet_draw", "port_info", "card_define", "db_info"}));
    const q40::db::TableDef ports = reference->tableDef("port_info");
    ASSERT_EQ(ports.fields.size(), 11u);
    EXPECT_EQ(ports.fields[3].name, "Start");
    EXPECT_EQ(ports.fields[3].type, FieldType::Integer);
    EXPECT_EQ(ports.fields[7].type, FieldType::Text);
    EXPECT_EQ(ports.fields[7].size, 30);

    // Rows in file order, with the applicability defaults and English in the open language column.
    auto rs = reference->openRecordset("SELECT * FROM item_select WHERE mmc_no = 812");
    ASSERT_EQ(rs->recordCount(), 2);
    rs->moveLast();
    EXPECT_EQ(rs->field("english").toString(), "Argentina");
    EXPECT_EQ(rs->field("german").toString(), "Argentina");
    EXPECT_EQ(rs->field("country").toString(), QString(64, '1'));
    // Position 1 is text_id. The value 1 on the last of the two rows shows that file order was
    // kept.
    EXPECT_EQ(rs->field(1).toInt(), 1);
    rs->close();

    auto templ = Database::open(QDir(out.path()).filePath(templateFileName()), true);
    EXPECT_EQ(templ->tableNames(), (QStringList{"file_info", "20000"}));
    auto ids = templ->openRecordset("SELECT * FROM 20000");
    ASSERT_EQ(ids->recordCount(), 3);
    ids->moveFirst();
    EXPECT_EQ(ids->field("System_id").toInt(), 128);
    EXPECT_TRUE(ids->field("passcode").isNull());
    EXPECT_TRUE(ids->field("mode").isNull());  // Null on purpose, not the field's default of 1
    ids->moveNext();
    EXPECT_EQ(ids->field("passcode").toString(), "1234");
    ids->moveNext();
    EXPECT_EQ(ids->field(2).toInt(), 2);
    ids->close();

    // A row added later without the field gets the catalogue's default.
    templ->close();
    // The handle used for reading is closed first; the file is then opened again for writing.
    auto writable = Database::open(QDir(out.path()).filePath(templateFileName()));
    auto add = writable->openRecordset("SELECT * FROM 20000");
    add->addNew();
    add->setField("System_id", 131);
    add->update();
    add->close();
    auto check = writable->openRecordset("SELECT * FROM 20000 WHERE System_id = 131");
    ASSERT_EQ(check->recordCount(), 1);
    // Only System_id was set on the new row, so the 1 comes from the default stored in the table's
    // definition and not from the data files.
    EXPECT_EQ(check->field("mode").toInt(), 1);
}

TEST(DbWriter, AFailedBuildLeavesThePreviousDatabases)
{
    DataFixture f = DataFixture::valid();
    const DataSet data = loadValid(f);
    QTemporaryDir out;
    const QDir dir(out.path());
    for (const QString& name : {referenceFileName(), templateFileName()}) {
        QFile old(dir.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Marker text instead of a real database: any overwrite, even a partial one, shows up when
        // the files are read back.
        old.write("previous");
    }
    // A folder where the template's temporary file must go makes the second build fail.
    ASSERT_TRUE(dir.mkdir(templateFileName() + ".tmp"));
    // With a file inside, the folder cannot be cleared away by removing it as an empty directory,
    // so the obstacle stays.
    QFile(dir.filePath(templateFileName() + ".tmp/keep")).open(QIODevice::WriteOnly);

    Problems problems;
    EXPECT_FALSE(writeDatabases(data, out.path(), problems));
    EXPECT_FALSE(problems.empty());
    for (const QString& name : {referenceFileName(), templateFileName()}) {
        QFile old(dir.filePath(name));
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        // The reference file is tested too, although nothing blocks its own build. Replacing it
        // alone would leave a new reference beside an old template.
        EXPECT_EQ(old.readAll(), "previous") << name.toStdString();
    }
    // The reference's temporary file must not be left behind when the template fails.
    EXPECT_FALSE(QFile::exists(dir.filePath(referenceFileName() + ".tmp")));
}

TEST(DbWriter, TheBuildPutTheRepositoryDatabasesBesideTheProgram)
{
    const QString folder = q40::test::programDir() + "/DB_Q40";
    auto reference = Database::open(folder + "/" + referenceFileName(), true);
    for (const char* table : {"lang_table", "TREE_TEXT", "item_select", "item_default", "item_info", "mmc_text",
                              "sheet_draw", "AfterEdit", "BeforeEdit", "KeyPressEdit", "LineType", "card_define",
                              "device_define", "port_info", "db_info"})
        EXPECT_TRUE(reference->tableExists(table)) << table;
    EXPECT_EQ(reference->tableDef("sheet_draw").fields[58].name, "height0");  // fixed-row heights from 58

    auto templ = Database::open(folder + "/" + templateFileName(), true);
    auto header = templ->openRecordset("SELECT * FROM file_info");
    ASSERT_EQ(header->recordCount(), 1);
    EXPECT_EQ(header->field(0).toInt(), 411);
    EXPECT_EQ(header->field(3).toInt(), 128);
    EXPECT_EQ(header->field(4).toString(), "DVQ40");
    EXPECT_TRUE(header->field(5).isNull());  // no built-in passcode
}
