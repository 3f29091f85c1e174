/*
 * Checks how the item mark of a schema table turns into db_info rows and field widths. One test
 * loads a whole folder and reads the resulting rows, one computes a layout straight from schema
 * text, and one expects schemas that cannot be carried to be reported.
 */
#include "dbgen/data_set.h"
#include "dbgen/wire_layouts.h"
#include "fixture.h"
#include <gtest/gtest.h>

using namespace q40::dbgen;
using q40::test::DataFixture;

namespace {

std::string listed(const Problems& p) { return p.lines().join("\n").toStdString(); }

} // namespace

TEST(WireLayout, ATableWithAnItemGetsItsDbInfoRowAfterTheHandWrittenOnes)
{
    DataFixture f = DataFixture::valid();
    // Two item numbers on one table ask for two rows, so with the hand-written row db_info ends up
    // with three.
    f.replace("schema/config/header.schema", "table 20000", "table 20000 item=254,96");
    // A hand-written variant for old versions comes first, so the link reads it there.
    f.write("reference/db_info/254.tsv", "msg_id\ttable\tfield_count\trecord_length\twidth0\tVersion\n"
                                         "254\t20000\t1\t1\t1\t0000000244\n");
    Problems problems;
    const DataSet data = loadDataSet(f.path(), problems);
    ASSERT_TRUE(problems.empty()) << listed(problems);

    const std::vector<RowRef> rows = data.reference.rowsOf("db_info");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text("Version"), "0000000244");
    for (int i : {1, 2}) {
        const RowRef& r = rows[size_t(i)];
        // The generated rows follow the order of the item list, 254 before 96, and are not sorted
        // by number.
        EXPECT_EQ(r.number("msg_id"), i == 1 ? 254 : 96);
        EXPECT_EQ(r.number("table"), 20000);
        EXPECT_EQ(r.number("field_count"), 3);     // System_id BYTE, passcode TEXT(4), mode BYTE
        // The record length is the sum of the widths: 1 + 4 + 1.
        EXPECT_EQ(r.number("record_length"), 6);
        EXPECT_EQ(r.number("width0"), 1);
        EXPECT_EQ(r.number("width1"), 4);
        EXPECT_EQ(r.number("width2"), 1);
        // A width past the last field is Null, not 0, because 0 is a real width that wire=0 can
        // ask for.
        EXPECT_TRUE(r.isNull("width3"));
        EXPECT_EQ(r.text("Version"), "0000099999");
    }
}

TEST(WireLayout, WidthsFollowTheCatalogue)
{
    Catalogue c;
    Problems problems;
    // The wire setting overrides the width of the type: d sends 1 byte instead of 2, and e sends
    // none but still counts as a field. That gives five fields and 1 + 2 + 8 + 1 + 0 = 12 bytes.
    parseCatalogueText("table 830 item=70\n    a BYTE\n    b SHORT\n    c TEXT(8)\n    d TEXT(2) wire=1\n    e LONG wire=0\n",
                       "x.schema", c, problems);
    ASSERT_TRUE(problems.empty()) << listed(problems);
    const WireLayout layout = wireLayoutOf(*c.find("830"));
    EXPECT_EQ(layout.fieldCount, 5);
    EXPECT_EQ(layout.widths, (std::vector<int>{1, 2, 8, 1, 0}));
    EXPECT_EQ(layout.recordLength, 12);
}

TEST(WireLayout, RefusesWhatTheLinkCannotCarry)
{
    // In the second schema each text fits by itself; it is their sum, 200 + 100 = 300, that passes
    // the limit.
    struct Case {
        const char* schema;
        const char* expected;
    } cases[] = {
        {"table options item=3\n    a BYTE\n", "only tables named by a number"},
        {"table 999 item=3\n    a TEXT(200)\n    b TEXT(100)\n", "longer than the 255 bytes"},
    };
    for (const Case& c : cases) {
        DataFixture f = DataFixture::valid();
        f.write("schema/config/extra.schema", c.schema);
        Problems problems;
        // The returned data is dropped, since the problems are all this test looks at.
        loadDataSet(f.path(), problems);
        EXPECT_TRUE(problems.mentions(c.expected)) << c.schema << "\n got: " << listed(problems);
    }
}
