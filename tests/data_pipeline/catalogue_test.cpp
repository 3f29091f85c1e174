/*
 * Feeds short schema texts to the catalogue parser and checks what comes out: field order, types,
 * defaults and wire widths, the fields that the @ lines and number ranges expand to, and the
 * message for each kind of broken line. The tests go through parse(), which returns the catalogue
 * and collects faults in the caller's Problems. Where the text is meant to be good, a test first
 * asserts that Problems is empty, so a parser fault shows its message instead of a puzzling field
 * mismatch later.
 */
#include "dbgen/catalogue.h"
#include "dbgen/conventions.h"
#include <gtest/gtest.h>

using namespace q40::dbgen;
using q40::db::FieldType;

namespace {

Catalogue parse(const QString& text, Problems& problems)
{
    Catalogue c;
    parseCatalogueText(text, "test.schema", c, problems);
    return c;
}

} // namespace

TEST(Catalogue, ReadsFieldsInOrderWithTypesDefaultsAndWireWidths)
{
    Problems problems;
    const Catalogue c = parse("# header\n"
                              "table 20000 item=254\n"
                              "    System_id BYTE        # model\n"
                              "    version SHORT default=411\n"
                              "    passcode TEXT(4)\n"
                              "    spare LONG wire=2\n"
                              "    note TEXT(20) wire=0 default=\"a b # c\"\n",
                              problems);
    ASSERT_TRUE(problems.empty()) << problems.lines().join("\n").toStdString();
    const TableSchema* t = c.find("20000");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->fields.size(), 5u);
    EXPECT_EQ(t->fields[0].def.name, "System_id");
    EXPECT_EQ(t->fields[0].def.type, FieldType::Byte);
    EXPECT_EQ(t->fields[1].def.defaultValue.toInt(), 411);
    EXPECT_EQ(t->fields[2].def.type, FieldType::Text);
    EXPECT_EQ(t->fields[2].def.size, 4);
    // A # inside quotes belongs to the value, while the one after System_id BYTE starts a comment.
    EXPECT_EQ(t->fields[4].def.defaultValue.toString(), "a b # c");
    EXPECT_EQ(t->fields[1].since, 0);
    // Without wire= the width follows the type: BYTE 1, SHORT 2, TEXT(4) 4. The option overrides
    // it, so the LONG shrinks to 2 bytes and note takes none.
    const int widths[] = {1, 2, 4, 2, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(t->fields[size_t(i)].wireWidth, widths[i]) << i;
    EXPECT_EQ(t->items, std::vector<int>{254});
}

TEST(Catalogue, ExpandsApplicabilityLanguagesAndNumberedFields)
{
    Problems problems;
    const Catalogue c = parse("table item_select key=mmc_no,text_id\n"
                              "    mmc_no SHORT\n    text_id SHORT\n    @applicability\n    @languages TEXT(255)\n"
                              "table sheet_draw\n    width{0..48} SHORT\n",
                              problems);
    ASSERT_TRUE(problems.empty()) << problems.lines().join("\n").toStdString();
    // The table is declared in lower case; the lookup must find it whatever the case.
    const TableSchema* t = c.find("ITEM_SELECT");
    ASSERT_NE(t, nullptr);
    // Two declared fields, three from @applicability (country, System, Version) and fourteen
    // languages at positions 5 to 18 make 19.
    ASSERT_EQ(t->fields.size(), 19u);
    EXPECT_EQ(t->fieldIndex("english"), 5);  // the value-list lookups read English at position 5
    EXPECT_EQ(t->fieldIndex("russian"), 18);
    EXPECT_EQ(t->field("country")->def.defaultValue.toString(), QString(64, '1'));
    EXPECT_EQ(t->field("System")->def.defaultValue.toString(), "1111111111");
    EXPECT_EQ(t->field("Version")->def.defaultValue.toString(), "0000099999");
    EXPECT_TRUE(t->hasApplicability());
    EXPECT_EQ(t->keys, (QStringList{"mmc_no", "text_id"}));
    const TableSchema* s = c.find("sheet_draw");
    // Both ends of {0..48} count, which gives 49 fields from width0 to width48.
    ASSERT_EQ(s->fields.size(), 49u);
    EXPECT_EQ(s->fields.back().def.name, "width48");
}

TEST(Catalogue, AFieldMayBeCalledTableWhenIndented)
{
    Problems problems;
    // Indentation decides: an indented line is a field even when its first word is table, so only
    // one table may result.
    const Catalogue c = parse("table db_info\n    msg_id SHORT\n    table SHORT\n", problems);
    ASSERT_TRUE(problems.empty()) << problems.lines().join("\n").toStdString();
    ASSERT_EQ(c.tables().size(), 1u);
    EXPECT_TRUE(c.find("db_info")->hasField("table"));
}

TEST(Catalogue, ReportsEveryBrokenLine)
{
    // Each text holds one kind of fault. Names clash without regard to case (a and A), and 300 is
    // refused as a default because a BYTE ends at 255.
    struct Case {
        const char* text;
        const char* expected;  // fragment of the problem
    } cases[] = {
        {"table t\n    a NUMBER\n", "unknown type 'NUMBER'"},
        {"table t\n    a TEXT(300)\n", "unknown type 'TEXT(300)'"},
        {"table t\n    a BYTE\n    A SHORT\n", "declared twice"},
        {"table t\n    a BYTE\ntable t\n    b BYTE\n", "table t is declared twice"},
        {"table t\n    a BYTE default=300\n", "default of a"},
        {"table t\n    a BYTE wire=2\n", "cannot be carried in 2 wire byte(s)"},
        {"table t\n    a TEXT(4) wire=6\n", "does not fit TEXT(4)"},
        {"table t item=5\n    a LONG\n", "needs wire="},
        {"table t key=nope\n    a BYTE\n", "key=nope"},
        {"    a BYTE\n", "before any 'table'"},
        {"table t\na BYTE\n", "must be 'table NAME'"},
        {"table t\n    a BYTE colour=red\n", "unknown field option"},
        {"table t\n    @languages SHORT\n", "@languages needs a text type"},
        {"table t\n    a BYTE since=4.11\n", "since=4.11 is not a database version"},
    };
    for (const Case& c : cases) {
        Problems problems;
        parse(c.text, problems);
        EXPECT_TRUE(problems.mentions(c.expected))
            << c.text << "\n got: " << problems.lines().join("\n").toStdString();
    }
}
