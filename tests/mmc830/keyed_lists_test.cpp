// MMC 832, 833 and 838: lists whose rows stand for keys.
#include "mmc830_fixture.h"

namespace q40::test {
namespace {

TEST_F(Mmc830, NumberTablesOfOneDirectionLeaveTheOtherAlone)
{
    useFile();
    // Field 0 is the table number and field 1 the direction, so this is table 5 of direction 0,
    // shown in row 6 because the first table is 0. The text is shown trimmed, 255 shows as empty,
    // 0 shows as "0", and code 2 in field 9 as "Insert".
    putRecord(QStringLiteral("832"), {{0, 5}, {1, 0}, {2, QStringLiteral("  9 ")}, {4, 255}, {5, 0}, {9, 2}});
    ASSERT_NE(open(832), nullptr);
    EXPECT_EQ(rowTexts(6, 0, 8), (QStringList{"5", "9", "", "", "0", "", "", "", "Insert"}));
    EXPECT_EQ(rowTexts(1, 0, 8), (QStringList{"0", "", "", "", "", "", "", "", "None"}));
    EXPECT_EQ(grid().colWidth(6), 0);
    EXPECT_GT(grid().colWidth(5), 0);
    // Group 1 is the other direction, which has no use for columns 5 to 8 and hides them.
    selectGroup(1);
    for (const int col : {5, 6, 7, 8})
        EXPECT_EQ(grid().colWidth(col), 0) << col;
    EXPECT_EQ(cell(6, 1), QString()) << "no outgoing table 5";
    ASSERT_TRUE(type(6, 1, QStringLiteral("0044")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("832"), 2, QStringLiteral("in_out = 1 AND table_no = 5")), QStringLiteral("0044"));
    EXPECT_EQ(stored(QStringLiteral("832"), 4, QStringLiteral("in_out = 1 AND table_no = 5")), 255) << "an empty value";
    EXPECT_EQ(stored(QStringLiteral("832"), 9, QStringLiteral("in_out = 1 AND table_no = 5")), 0);
    // The record of direction 0 keeps even the blanks around its 9, which shows that the save did
    // not rewrite it.
    EXPECT_EQ(stored(QStringLiteral("832"), 2, QStringLiteral("in_out = 0 AND table_no = 5")), QStringLiteral("  9 "));
    EXPECT_EQ(stored(QStringLiteral("832"), 9, QStringLiteral("in_out = 0 AND table_no = 5")), 2);
    // Only one row was typed, but the save writes a record for each of the twenty tables of this
    // direction.
    EXPECT_EQ(recordCount(QStringLiteral("832"), QStringLiteral("in_out = 1")), 20);
}

TEST_F(Mmc830, AnEntryTableIsRewrittenFromItsCompleteRows)
{
    useFile();
    putBytes(QStringLiteral("833"), {{0, 7}, {1, 0}}, 2, {1, 1, 1, 1, QVariant()});
    // Table 8 is there to show that rewriting table 7 leaves its neighbour as it was.
    putBytes(QStringLiteral("833"), {{0, 8}, {1, 0}}, 2, {8, 8, 8, 8, 24});
    ASSERT_NE(open(833), nullptr);
    selectGroup(7);
    EXPECT_EQ(rowTexts(1, 0, 5), (QStringList{"0", "1", "1", "1", "1", ""}));
    // The second row lacks a part of its address, so it is dropped and the rows after it move up:
    // three records remain, with entries 0 to 2. An empty last value does not make a row
    // incomplete and is stored as 0.
    const QStringList rows[] = {{"10", "0", "0", "1", "8"}, {"10", "0", "", "2", ""}, {"10", "0", "0", "3", ""}, {"10", "0", "0", "4", "255"}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 5; ++c)
            put(r + 1, c + 1, rows[r][c]);
    }
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("833"), QStringLiteral("table_no = 7")), 3);
    EXPECT_EQ(fields(QStringLiteral("833"), 2, 6, QStringLiteral("table_no = 7 AND entry_no = 0")), bytes({10, 0, 0, 1, 8}));
    EXPECT_EQ(fields(QStringLiteral("833"), 2, 6, QStringLiteral("table_no = 7 AND entry_no = 1")), bytes({10, 0, 0, 3, 0}));
    EXPECT_EQ(fields(QStringLiteral("833"), 2, 6, QStringLiteral("table_no = 7 AND entry_no = 2")), bytes({10, 0, 0, 4, 255}));
    EXPECT_EQ(fields(QStringLiteral("833"), 2, 6, QStringLiteral("table_no = 8")), bytes({8, 8, 8, 8, 24}));
    // Going to another table and back fills the rows from the file again, so the closed gap now
    // shows on the sheet too.
    selectGroup(8);
    selectGroup(7);
    EXPECT_EQ(rowTexts(2, 0, 4), (QStringList{"1", "10", "0", "0", "3"}));
}

TEST_F(Mmc830, AnAddressListKeepsEntriesByRow)
{
    useFile();
    putBytes(QStringLiteral("838"), {{0, 0}, {1, 9}}, 2, {192, 168, 0, 10});
    // One Null part is enough for the whole address to show as empty. Entry 1 stands in row 2, as
    // entries count from 0 and rows from 1.
    putBytes(QStringLiteral("838"), {{0, 1}}, 2, {192, 168, QVariant(), 11});
    ASSERT_NE(open(838), nullptr);
    EXPECT_EQ(rowTexts(1, 0, 1), (QStringList{"1", "192.168.0.10"}));
    EXPECT_EQ(rowTexts(2, 0, 1), (QStringList{"2", ""}));
    ASSERT_TRUE(type(3, 1, QStringLiteral("10.0.0.3")));
    // Clearing a cell does not remove its record: the address parts become Null and the rest of
    // the record stays.
    put(1, 1, QString());
    ASSERT_TRUE(save());
    EXPECT_TRUE(stored(QStringLiteral("838"), 2, QStringLiteral("entry = 0")).isNull());
    EXPECT_EQ(stored(QStringLiteral("838"), 1, QStringLiteral("entry = 0")), 9) << "field 1 is kept";
    EXPECT_EQ(fields(QStringLiteral("838"), 2, 5, QStringLiteral("entry = 2")), bytes({10, 0, 0, 3}));
    EXPECT_FALSE(type(4, 1, QStringLiteral("10.0.0.256")));
}

} // namespace
} // namespace q40::test
