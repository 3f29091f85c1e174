/*
 * Checks the steps that lead from a wire item to a verdict on its table: finding the table number,
 * telling whether the file holds records for it, building the ordered query and comparing what
 * that query returns from two databases. The query is built from the table as the configuration
 * file has it and is then run on both sides, so the file's fields decide the order and the columns
 * compared.
 */
#include "transfer/table_query.h"
#include "transfer_fixture.h"

namespace q40::test {
namespace {

using namespace transfer;

class TableQuery : public TransferFixture {};

// 0 stands for "no table", both for an unknown item and for one whose row does not apply at the
// current version. The lowered gDbVersion needs no undoing, as SetUp sets it to 411 before each
// test.
TEST_F(TableQuery, FindsTheMmcOfAWireItemWhereItsTreeRowApplies)
{
    EXPECT_EQ(GetMmcOfMsg(144), 806);
    EXPECT_EQ(GetMmcOfMsg(235), 857);
    EXPECT_EQ(GetMmcOfMsg(30000), 0);
    gDbVersion = 409;  // the virtual cabinet begins at V4.10
    EXPECT_EQ(GetMmcOfMsg(235), 0);
}

TEST_F(TableQuery, TellsWhetherTheFilesTableHoldsARecord)
{
    addTable(*file, {QStringLiteral("806"), {byteField("cabinet_no")}, {}});
    EXPECT_FALSE(HasTableData(*file, 144));
    // One record is enough, even when its only value is 0: records are counted, not their
    // contents.
    InsertRow(*file, QStringLiteral("806"), {QStringLiteral("cabinet_no")}, {0});
    EXPECT_TRUE(HasTableData(*file, 144));
    EXPECT_FALSE(HasTableData(*file, 30000));  // no MMC: nothing to look at
    EXPECT_THROW(HasTableData(*file, 145), db::DbError);  // table 8061 missing from the file
}

TEST_F(TableQuery, OrdersByTheFirst128FieldsOfTheFilesTable)
{
    SmallTable wide{QStringLiteral("860"), {}, {}};
    // 130 fields, f0 to f129, so the cut after the 128th, f127, leaves two out.
    for (int i = 0; i < 130; ++i)
        wide.fields.push_back(byteField(QStringLiteral("f%1").arg(i)));
    addTable(*file, wide);
    const QString sql = MakeSQL(*file, 860);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("SELECT * from 860 ORDER BY [f0], [f1], ")));
    EXPECT_TRUE(sql.endsWith(QStringLiteral(", [f127]"))) << sql.right(40).toStdString();
    EXPECT_FALSE(sql.contains(QStringLiteral("f128")));
    // The text must also run: the database has to accept an ORDER BY of 128 fields.
    EXPECT_NO_THROW(file->openRecordset(sql));
}

// Each half breaks one condition only: 9999 is in the file without a tree row, 806 has its row but
// no table. Both give an empty string instead of an exception.
TEST_F(TableQuery, GivesNoQueryWithoutAnApplicableMmcOrTable)
{
    addTable(*file, {QStringLiteral("9999"), {byteField("a")}, {}});
    EXPECT_EQ(MakeSQL(*file, 9999), QString());  // no TREE_TEXT row
    EXPECT_EQ(MakeSQL(*file, 806), QString());   // table missing from the file
}

TEST_F(TableQuery, FieldNamesFromTheFileEnterTheQueryBracketed)
{
    // Names a file may bring that would change the query unquoted.
    addTable(*file, {QStringLiteral("806"), {byteField("order"), byteField("a b"), byteField("x--")}, {}});
    file->execute(QStringLiteral("INSERT INTO 806 ([order], [a b], [x--]) VALUES (1, 2, 3)"));
    const QString sql = MakeSQL(*file, 806);
    EXPECT_EQ(sql, QStringLiteral("SELECT * from 806 ORDER BY [order], [a b], [x--]"));
    // Running the query shows that the brackets hold: bare, `order` is a keyword, `a b` is two
    // words and `--` opens a comment.
    auto rs = file->openRecordset(sql);
    EXPECT_EQ(rs->recordCount(), 1);
}

// One comparison: the records of each side, the verdict expected and a text that names the case
// when it fails.
struct CompareCase {
    const char* what;
    std::vector<QVariantList> fileRows;
    std::vector<QVariantList> workRows;
    bool same;
};

TEST_F(TableQuery, ComparesTheRecordsOfBothDatabasesInQueryOrder)
{
    const std::vector<CompareCase> cases = {
        {"both empty", {}, {}, true},
        {"one empty", {{1, 1, "a"}}, {}, false},
        {"the same records in another order", {{1, 2, "a"}, {0, 5, "b"}}, {{0, 5, "b"}, {1, 2, "a"}}, true},
        {"three against four", {{1, 1, "a"}, {1, 2, "a"}, {1, 3, "a"}}, {{1, 1, "a"}, {1, 2, "a"}, {1, 3, "a"}, {1, 4, "a"}}, false},
        {"Null against the empty text", {{1, 1, QVariant()}}, {{1, 1, ""}}, true},
        {"Null against 0", {{1, QVariant(), "a"}}, {{1, 0, "a"}}, false},
        {"texts differing in letter case", {{1, 1, "abc"}}, {{1, 1, "ABC"}}, false},
        {"one value differs", {{1, 1, "a"}, {2, 2, "b"}}, {{1, 1, "a"}, {2, 3, "b"}}, false},
    };
    const std::vector<db::FieldDef> fields = {byteField("cabinet_no"), shortField("slot_no"), textField("name")};
    for (const CompareCase& c : cases) {
        // A folder for each case, so table 806 can be created anew. The databases are declared
        // after it and are therefore closed before it is deleted.
        QTemporaryDir caseDir;
        auto f = db::Database::create(caseDir.filePath(QStringLiteral("f.QVM")));
        auto w = db::Database::create(caseDir.filePath(QStringLiteral("w.mdb")));
        addTable(*f, {QStringLiteral("806"), fields, c.fileRows});
        addTable(*w, {QStringLiteral("806"), fields, c.workRows});
        // Starts at a value that is no percentage, so the 100 checked below proves the callback
        // ran, also for empty tables and for a difference in the first record.
        double progress = -1;
        EXPECT_EQ(CompareRecordsets(*f, *w, MakeSQL(*f, 806), [&](double p) { progress = p; }), c.same) << c.what;
        EXPECT_EQ(progress, 100) << c.what;
    }
}

TEST_F(TableQuery, AFieldMissingFromTheWorkingCopyIsADifference)
{
    addTable(*file, {QStringLiteral("806"), {byteField("cabinet_no"), byteField("card_id")}, {{0, 1}}});
    addTable(*work, {QStringLiteral("806"), {byteField("cabinet_no")}, {{0}}});
    // The query names card_id, which the working copy lacks. The result has to be a plain false,
    // since an exception would fail the test.
    EXPECT_FALSE(CompareRecordsets(*file, *work, MakeSQL(*file, 806)));
}

} // namespace
} // namespace q40::test
