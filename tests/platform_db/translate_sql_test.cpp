/*
 * Covers the translation of Jet-style SQL into SQLite's dialect, first as text and then by running
 * statements. The parameterised cases compare the output of Database::translateSql() with the
 * expected string, and a separate test lists input it must refuse. The StatementsRunUnchanged
 * tests then pass such statements to execute() and openRecordset() on filled tables, and check
 * rows, counts, stored types and error codes. A change to the translator can thus fail on its
 * wording, on its results or on both.
 */
#include "db_fixture.h"

namespace q40::db::test {
namespace {

// One input statement and the exact text it must turn into.
struct TranslationCase {
    const char* jet;
    const char* sqlite;
};

// Needs no database fixture, because translateSql() is static and works on text alone.
class TranslateSql : public ::testing::TestWithParam<TranslationCase> {};

TEST_P(TranslateSql, GivesSqliteText)
{
    // Compares whole strings, so spacing, the case of keywords and the quoting all count:
    // "tenant_no =1" has to come out with a blank on both sides of the sign.
    EXPECT_EQ(Database::translateSql(QString::fromUtf8(GetParam().jet)), QString::fromUtf8(GetParam().sqlite));
}

// Table and field names gain double quotes, which lets numeric names such as 724 and reserved
// words such as index, group or table pass as names, while a number in a condition stays a number.
// Keywords become upper case, names keep their spelling. DELETE * loses its star, True becomes -1
// and false 0, and a closing semicolon or trailing blank disappears. Text in double quotes turns
// into a single-quoted literal with its apostrophe doubled. Each ORDER BY field gets COLLATE JET,
// placed before DESC; GROUP BY and conditions do not. SQLite has no built-in collation of that
// name, so a connection must register one.
INSTANTIATE_TEST_SUITE_P(
    StatementsAsTheProgramWritesThem, TranslateSql,
    ::testing::Values(
        TranslationCase{"SELECT * FROM 724 WHERE device = 5 or device = 7 ORDER BY port_no",
                        R"(SELECT * FROM "724" WHERE "device" = 5 OR "device" = 7 ORDER BY "port_no" COLLATE JET)"},
        TranslationCase{"SELECT * FROM 727 WHERE index = 0", R"(SELECT * FROM "727" WHERE "index" = 0)"},
        TranslationCase{"DELETE * FROM file_info", R"(DELETE FROM "file_info")"},
        TranslationCase{"DELETE * FROM 707 WHERE tenant_no =1", R"(DELETE FROM "707" WHERE "tenant_no" = 1)"},
        TranslationCase{"SELECT * FROM 724 ", R"(SELECT * FROM "724")"},
        TranslationCase{"SELECT * FROM LineType ", R"(SELECT * FROM "LineType")"},
        TranslationCase{"SELECT * FROM TREE_TEXT ORDER BY english", R"(SELECT * FROM "TREE_TEXT" ORDER BY "english" COLLATE JET)"},
        TranslationCase{"SELECT * FROM 806 WHERE slot_no < 6 ORDER BY cabinet_no,slot_no",
                        R"(SELECT * FROM "806" WHERE "slot_no" < 6 ORDER BY "cabinet_no" COLLATE JET, "slot_no" COLLATE JET)"},
        TranslationCase{"SELECT * FROM 857 ORDER BY item DESC,wbs_no DESC",
                        R"(SELECT * FROM "857" ORDER BY "item" COLLATE JET DESC, "wbs_no" COLLATE JET DESC)"},
        TranslationCase{"SELECT * FROM item_info WHERE (mmc_no = 7223 and (id >= 320 and id <= 334)) ORDER BY id",
                        R"(SELECT * FROM "item_info" WHERE ("mmc_no" = 7223 AND ("id" >= 320 AND "id" <= 334)) ORDER BY "id" COLLATE JET)"},
        TranslationCase{"SELECT * FROM 806 WHERE (card_id = 38 or card_id = 60 or card_id = 61)",
                        R"(SELECT * FROM "806" WHERE ("card_id" = 38 OR "card_id" = 60 OR "card_id" = 61))"},
        TranslationCase{"SELECT * FROM 807 WHERE type <> 14", R"(SELECT * FROM "807" WHERE "type" <> 14)"},
        TranslationCase{"SELECT * from 708 WHERE tenant_no =0 ORDER By entry_no ",
                        R"(SELECT * FROM "708" WHERE "tenant_no" = 0 ORDER BY "entry_no" COLLATE JET)"},
        TranslationCase{"SELECT * FROM port_info WHERE syskind = 1 and cabinet <> 255 and start >= 238 ORDER BY start",
                        R"(SELECT * FROM "port_info" WHERE "syskind" = 1 AND "cabinet" <> 255 AND "start" >= 238 ORDER BY "start" COLLATE JET)"},
        TranslationCase{"UPDATE 845 SET Data42 = 5 WHERE item >= 1", R"(UPDATE "845" SET "Data42" = 5 WHERE "item" >= 1)"},
        TranslationCase{"DROP TABLE 724", R"(DROP TABLE "724")"},
        TranslationCase{"DROP TABLE 300_old", R"(DROP TABLE "300_old")"},
        TranslationCase{"SELECT * FROM x WHERE End >= 5 and Default = 'a' and table = 1 and key = 2 and group = 3 and Start < 9",
                        R"(SELECT * FROM "x" WHERE "End" >= 5 AND "Default" = 'a' AND "table" = 1 AND "key" = 2 AND "group" = 3 AND "Start" < 9)"},
        TranslationCase{"SELECT group, count(*) FROM x GROUP BY group ORDER BY group",
                        R"(SELECT "group", count(*) FROM "x" GROUP BY "group" ORDER BY "group" COLLATE JET)"},
        TranslationCase{"SELECT * FROM 8061 WHERE cabinet = ? and slot = ? ORDER BY port",
                        R"(SELECT * FROM "8061" WHERE "cabinet" = ? AND "slot" = ? ORDER BY "port" COLLATE JET)"},
        TranslationCase{"SELECT * FROM [my table] WHERE name = \"O'Neil\" or name = 'O''Neil'",
                        R"(SELECT * FROM "my table" WHERE "name" = 'O''Neil' OR "name" = 'O''Neil')"},
        TranslationCase{"INSERT INTO 724 (port_no, device) VALUES (1, -2)",
                        R"(INSERT INTO "724" ("port_no", "device") VALUES (1, -2))"},
        TranslationCase{"SELECT * FROM x WHERE flag = True or flag = false", R"(SELECT * FROM "x" WHERE "flag" = -1 OR "flag" = 0)"},
        TranslationCase{"SELECT 724.port_no FROM 724", R"(SELECT "724"."port_no" FROM "724")"},
        TranslationCase{"SELECT * FROM x WHERE a IS NOT NULL and b BETWEEN 1 AND 2 and c IN (1, 2);",
                        R"(SELECT * FROM "x" WHERE "a" IS NOT NULL AND "b" BETWEEN 1 AND 2 AND "c" IN (1, 2))"}));

TEST(TranslateSqlErrors, UnreadableStatementsAreSyntaxErrors)
{
    // In turn: an unclosed quote, an unclosed bracket, an unclosed parenthesis, a second
    // statement, a date between # signs, and no text at all. A semicolon is accepted only when
    // nothing follows it, as the last case of the list above shows.
    for (const char* jet : {"SELECT * FROM x WHERE name = 'open", "SELECT * FROM [x", "SELECT * FROM x WHERE (a = 1",
                            "SELECT * FROM x; DROP TABLE x", "SELECT * FROM x WHERE a = #1#", ""}) {
        // Adds the statement to a failure message, since all inputs share one check.
        SCOPED_TRACE(jet);
        EXPECT_EQ(errorOf([&] { Database::translateSql(QString::fromUtf8(jet)); }), DbErrorCode::SyntaxError);
    }
}

// The statements run against real tables, unchanged, and give the rows they name.
class StatementsRunUnchanged : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        createNumberPlan();
        // Stores port_no in falling order, 6 down to 1, so that a missing ORDER BY would show. An
        // odd port gives device 5 and an even one 7: port 1 becomes port_no 6 with device 5, port
        // 2 becomes port_no 5 with device 7. Even port_no values thus have device 5 and odd ones
        // 7.
        for (int port = 1; port <= 6; ++port)
            insert(QStringLiteral("724"), {7 - port, port % 2 ? 5 : 7, QString::number(200 + port), QVariant()});
        // A seventh row with a device of its own, 9, which filters on 5 or 7 must leave out and a
        // falling sort on device must put first.
        insert(QStringLiteral("724"), {10, 9, QStringLiteral("210"), QVariant()});
        // The field names are reserved words in SQL, and the rows below run opposite ways: index
        // falls from 1 to 0 while End rises from 10 to 20.
        db->createTable({QStringLiteral("727"),
                         {{QStringLiteral("index"), FieldType::Byte}, {QStringLiteral("Default"), FieldType::Byte, 0, 3}, {QStringLiteral("End"), FieldType::Integer}}});
        insert(QStringLiteral("727"), {1, 1, 10});
        insert(QStringLiteral("727"), {0, 2, 20});
        db->createTable({QStringLiteral("file_info"), {{QStringLiteral("model"), FieldType::Text, 20}}});
        insert(QStringLiteral("file_info"), {QStringLiteral("Q40")});
    }
};

TEST_F(StatementsRunUnchanged, NumericTableWithOrAndOrderBy)
{
    // The rows were stored from 6 down to 1, so the rising result comes from the sort; port_no 10
    // is missing because its device is 9.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE device = 5 or device = 7 ORDER BY port_no"), QStringLiteral("port_no")),
              (QVariantList{1, 2, 3, 4, 5, 6}));
}

TEST_F(StatementsRunUnchanged, ReservedWordsAsFieldNames)
{
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM 727 WHERE index = 0"));
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field(QStringLiteral("End")), QVariant(20));
    EXPECT_EQ(rs->field(QStringLiteral("default")), QVariant(2));
    // Both rows pass the condition. Sorting by End puts 10 before 20, so index reads 1, 0.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 727 WHERE Default >= 1 ORDER BY End"), QStringLiteral("index")), (QVariantList{1, 0}));
}

TEST_F(StatementsRunUnchanged, DeleteStarCountsTheRows)
{
    // execute() returns the number of rows removed, even when no condition is given. The table
    // itself stays and can be opened empty.
    EXPECT_EQ(db->execute(QStringLiteral("DELETE * FROM file_info")), 1);
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT * FROM file_info"))->recordCount(), 0);
    EXPECT_EQ(db->execute(QStringLiteral("DELETE * FROM 724 WHERE device = 5")), 3);
}

TEST_F(StatementsRunUnchanged, TrailingBlankAndTableNamedAlone)
{
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT * FROM 724 "))->recordCount(), 7);
    // A bare table name opens the whole table, as SELECT * would.
    EXPECT_EQ(db->openRecordset(QStringLiteral("724"))->recordCount(), 7);
}

TEST_F(StatementsRunUnchanged, NestedParenthesesAndMultiColumnOrder)
{
    // Device 7 belongs to port_no 1, 3 and 5, and the inner range drops 1. Losing the parentheses
    // would not change an all-AND condition, so this shows only that nesting is read.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE (device = 7 and (port_no >= 2 and port_no <= 6)) ORDER BY port_no"),
                     QStringLiteral("port_no")),
              (QVariantList{3, 5}));
    // DESC applies to device alone: 9 comes first with port 10, then 7 with 1, 3, 5, then 5 with
    // 2, 4, 6, each group rising by port_no.
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 ORDER BY device DESC,port_no"), QStringLiteral("port_no")),
              (QVariantList{10, 1, 3, 5, 2, 4, 6}));
}

TEST_F(StatementsRunUnchanged, UpdateAndDropTable)
{
    // Matches port_no 5, 6 and 10. The result counts changed rows, and the query below finds the
    // same three by their new device.
    EXPECT_EQ(db->execute(QStringLiteral("UPDATE 724 SET device = 8 WHERE port_no >= ?"), {5}), 3);
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE device = 8 ORDER BY port_no"), QStringLiteral("port_no")),
              (QVariantList{5, 6, 10}));
    db->execute(QStringLiteral("DROP TABLE 724"));
    EXPECT_FALSE(db->tableExists(QStringLiteral("724")));
}

TEST_F(StatementsRunUnchanged, ValuesAreBoundNeverSpliced)
{
    // Spliced into the text, the apostrophe would end the literal and the two dashes would start a
    // comment. Bound, the value is stored and compared as plain characters, so the equality search
    // finds port 99.
    const QString hostile = QStringLiteral("1';--");
    insert(QStringLiteral("724"), {99, 1, hostile, QVariant()});
    EXPECT_EQ(column(QStringLiteral("SELECT * FROM 724 WHERE tenant1_no = ?"), QStringLiteral("port_no"), {hostile}), (QVariantList{99}));
    EXPECT_TRUE(db->tableExists(QStringLiteral("724")));
}

TEST_F(StatementsRunUnchanged, WrongCountOfValuesIsAnError)
{
    // One value too few here and one too many in the next call; both are refused with the same
    // code as unreadable SQL.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("DELETE * FROM 724 WHERE port_no = ?")); }), DbErrorCode::SyntaxError);
    EXPECT_EQ(errorOf([&] { db->openRecordset(QStringLiteral("SELECT * FROM 724"), {1}); }), DbErrorCode::SyntaxError);
}

TEST_F(StatementsRunUnchanged, MissingTableAndFieldAreNamed)
{
    EXPECT_EQ(errorOf([&] { db->openRecordset(QStringLiteral("SELECT * FROM 999")); }), DbErrorCode::NoSuchTable);
    EXPECT_EQ(errorOf([&] { db->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE nothing = 1")); }), DbErrorCode::NoSuchField);
    // The counterpart to openRecordset() refusing a DELETE: execute() does not take a SELECT that
    // only returns rows, although it does run SELECT ... INTO.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("SELECT * FROM 724")); }), DbErrorCode::Generic);
}

TEST_F(StatementsRunUnchanged, CreateTableStatementQuotesDefaultAndKeepsTypes)
{
    // Default appears first as a field name and then as the keyword that introduces a default
    // value, so the translator has to tell them apart by position.
    db->execute(QStringLiteral("CREATE TABLE item_info (mmc_no SHORT, Default TEXT(10) DEFAULT 'x', flag BIT DEFAULT 0)"));
    const TableDef def = db->tableDef(QStringLiteral("item_info"));
    ASSERT_EQ(def.fields.size(), 3u);
    EXPECT_EQ(def.fields[1].name, QStringLiteral("Default"));
    EXPECT_EQ(def.fields[1].type, FieldType::Text);
    EXPECT_EQ(def.fields[1].size, 10);
    // The default is reported as the plain text x, without the quotes of the statement.
    EXPECT_EQ(def.fields[1].defaultValue, QVariant(QStringLiteral("x")));
    EXPECT_EQ(def.fields[2].type, FieldType::YesNo);
    // SHORT is a 16-bit integer with a maximum of 32767, so 40000 does not fit. SQLite's own
    // integer columns would store it, which makes this a check of the declared type.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO item_info (mmc_no) VALUES (40000)")); }), DbErrorCode::Overflow);
}

} // namespace
} // namespace q40::db::test
