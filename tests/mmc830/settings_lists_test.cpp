// MMC 835, 836 and 839: the frame settings on two pages, the gateway texts and the SIP
// contacts.
#include "core/globals.h"
#include "mmc830_fixture.h"
#include "platform/db/database.h"

namespace q40::test {
namespace {

// Checks sheets whose cells differ from their stored bytes: list texts, bit masks, tenths,
// two-byte numbers and texts kept one character a field. The tests place records, open the sheet
// and compare its cells, then edit, save and read the fields back. In 835 and 836 selectGroup
// changes which rows are visible, while the grid keeps the rows of both pages, so a save covers
// the hidden page too. 839 spreads one grid row over three records, told apart by their item
// number.
TEST_F(Mmc830, FrameSettingsShowTheirRowsByPageAndConvertThem)
{
    useFile({.version = 266});
    // Row n shows field n - 1, so field 24 is read in row 25. A stored 255 means the default in
    // some rows and a plain value in others, which is why several fields hold it here.
    std::map<int, QVariant> record = {{0, 32}, {1, 1}, {2, 255}, {24, 255}, {25, 255}, {55, 0}, {63, 20}, {65, 25}, {67, 4}, {22, 0}, {36, 2}, {60, 1}};
    putRecord(QStringLiteral("835"), record);
    ASSERT_NE(open(835), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("32 Frames"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("On")) << "1 + 10 is text 11";
    EXPECT_EQ(cell(3, 1), QStringLiteral("Off")) << "255: the default";
    EXPECT_EQ(cell(25, 1), QStringLiteral("11111111")) << "255 is a value in the mask row";
    EXPECT_EQ(cell(26, 1), QStringLiteral("00000000")) << "255: the default";
    EXPECT_EQ(cell(56, 1), QStringLiteral("00000000"));
    // Rows 64 and 66 store tenths and show whole numbers here: 20 reads 2, and 25 reads 2 as well.
    EXPECT_EQ(cell(64, 1), QStringLiteral("2"));
    EXPECT_EQ(cell(66, 1), QStringLiteral("2"));
    EXPECT_EQ(cell(68, 1), QStringLiteral("Address Type 6")) << "4 + 72";
    EXPECT_EQ(cell(23, 1), QStringLiteral("G.711 A-law"));
    // The offset from value to list text differs by row: row 2 reaches text 11 from 1, row 37
    // reaches it from 2.
    EXPECT_EQ(cell(37, 1), QStringLiteral("On")) << "2: text 11";
    EXPECT_EQ(cell(61, 1), QStringLiteral("On"));
    EXPECT_NE(grid().rowHeight(10), 0);
    // Row 8 is hidden on this page, and so is row 37, although its cell was filled above.
    EXPECT_EQ(grid().rowHeight(8), 0);
    EXPECT_EQ(grid().rowHeight(37), 0) << "row 37 from V2.67";
    selectGroup(1);
    EXPECT_EQ(cell(1, 1), QStringLiteral("32 Frames")) << "a page switch does not fill";
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_NE(grid().rowHeight(59), 0);
    EXPECT_EQ(grid().rowHeight(61), 0);
}

TEST_F(Mmc830, FrameSettingsSaveEveryRowWhateverThePage)
{
    useFile({.version = 411});
    ASSERT_NE(open(835), nullptr);
    // Masks are read from the left and filled up with zeros on the right: 00010000 is 16, and 101
    // becomes 10100000, which is 160.
    put(25, 1, QStringLiteral("00010000"));
    put(26, 1, QStringLiteral("101"));
    put(66, 1, QStringLiteral("-3.5"));
    put(64, 1, QStringLiteral("10"));
    // A text that is not in the list does not stop the save. The 245 expected below is 256 - 11,
    // the byte for -1 less this row's offset of 10.
    put(2, 1, QStringLiteral("Nothing Known"));
    put(11, 1, QStringLiteral("299"));
    put(6, 1, QString());
    put(23, 1, QStringLiteral("x"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("835"), 24), 16);
    EXPECT_EQ(stored(QStringLiteral("835"), 25), 160);
    // -3.5 is stored in tenths as -35, so the field has to hold negative numbers.
    EXPECT_EQ(stored(QStringLiteral("835"), 65), -35);
    // 10 would be 100 tenths, but 80 is stored: the row goes no higher than 8.
    EXPECT_EQ(stored(QStringLiteral("835"), 63), 80);
    EXPECT_EQ(stored(QStringLiteral("835"), 1), 245);
    // 299 does not fit in a byte, so this field is wider than the mask fields.
    EXPECT_EQ(stored(QStringLiteral("835"), 10), 299);
    EXPECT_EQ(stored(QStringLiteral("835"), 5), 255) << "an emptied cell keeps the default";
    // The save also rewrites the cell, which was emptied above and now reads 0.
    EXPECT_EQ(cell(6, 1), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("835"), 22), 0);
    EXPECT_TRUE(type(11, 1, QStringLiteral("299")));
    EXPECT_FALSE(type(11, 1, QStringLiteral("9")));
}

TEST_F(Mmc830, FrameSettingsOfferToCutALongMask)
{
    useFile();
    ASSERT_NE(open(835), nullptr);
    // The answer has to be queued before the entry, because the question comes up while enter
    // runs. With Yes, the first eight of the nine digits are kept.
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    enter(26, 1, QStringLiteral("101010101"));
    EXPECT_EQ(cell(26, 1), QStringLiteral("10101010"));
    EXPECT_FALSE(messages().isEmpty());
}

TEST_F(Mmc830, GatewayTextsShowBothPagesAndSaveFiveRecords)
{
    useFile();
    std::map<int, QVariant> settings = {{0, 0}, {2, 1}, {6, 10}, {7, 0}, {8, 0}, {9, 1}, {100, 255}, {101, 254}, {106, 255}};
    const QByteArray name = "  Branch ";
    // The text takes one field a character from field 10 on, and the 0 put behind it ends it. The
    // spaces around it are not shown.
    for (int i = 0; i < name.size(); ++i)
        settings[10 + i] = int(name[i]);
    settings[10 + int(name.size())] = 0;
    putRecord(QStringLiteral("836"), settings);
    // Record 2 starts at row 27: the 32 texts begin at row 19, and records 1 to 4 hold eight each.
    // The z behind the Null must not show up in the cell.
    putBytes(QStringLiteral("836"), {{0, 2}}, 2, {int('x'), int('y'), QVariant(), int('z')});
    ASSERT_NE(open(836), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("On"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(cell(6, 1), QStringLiteral("Branch"));
    // 255 * 256 + 254 is 65534, still a value; one more, 255 and 255, stands for the default.
    EXPECT_EQ(cell(10, 1), QStringLiteral("65534"));
    EXPECT_EQ(cell(15, 1), QStringLiteral("8")) << "255: the default";
    EXPECT_EQ(cell(27, 1), QStringLiteral("xy")) << "a Null ends the text and the fill goes on";
    EXPECT_EQ(cell(19, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(50, 0), QStringLiteral("32"));
    for (const int row : {2, 3, 13, 19, 50})
        EXPECT_EQ(grid().rowHeight(row), 0) << row;
    // The table is changed behind the open sheet, so the new bytes show up after reload.
    execute(QStringLiteral("UPDATE 836 SET field100 = 255, field101 = 255 WHERE item = 0"));
    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(10, 1), QStringLiteral("300")) << "65535: the default";
    selectGroup(1);
    EXPECT_EQ(grid().rowHeight(1), 0);
    EXPECT_NE(grid().rowHeight(19), 0);
    put(20, 1, QString(20, QLatin1Char('q')));
    put(10, 1, QStringLiteral("1000"));
    put(17, 1, QStringLiteral("Secondary Server"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("836")), 5);
    EXPECT_EQ(fields(QStringLiteral("836"), 100, 101, QStringLiteral("item = 0")), bytes({3, 232}));
    EXPECT_EQ(stored(QStringLiteral("836"), 108, QStringLiteral("item = 0")), 2);
    // Row 20 is the second text of record 1 and fills fields 18 to 33. Field 34 already belongs to
    // the next text, and its 0 shows that the 20 characters did not run over.
    EXPECT_EQ(fields(QStringLiteral("836"), 33, 34, QStringLiteral("item = 1")), bytes({int('q'), 0}))
        << "a long text is cut to its 16 bytes";
    // Record 4 is written too, although none of its texts were touched. Field 0 is its number.
    EXPECT_EQ(fields(QStringLiteral("836"), 0, 1, QStringLiteral("item = 4")), bytes({4, 255}));
}

TEST_F(Mmc830, GatewayTextRulesCheckTheirRows)
{
    useFile();
    ASSERT_NE(open(836), nullptr);
    // Twelve digits are cut into groups of three, 010 000 000 001, and lose their leading zeros.
    type(5, 1, QStringLiteral("010000000001"));
    EXPECT_EQ(cell(5, 1), QStringLiteral("10.0.0.1"));
    EXPECT_FALSE(type(5, 1, QStringLiteral("256.1.1.1")));
    EXPECT_FALSE(enter(1, 1, QString())) << "row 1 may not be emptied";
}

TEST_F(Mmc830, SipContactsKeepThreeRecordsAnEntry)
{
    useFile();
    // Item 1 holds the port in fields 42 and 43, 1 * 256 + 0 = 256, and the 255 in field 44 shows
    // as UDP. Item 0 has no record, which leaves its cells blank.
    putBytes(QStringLiteral("839"), {{0, 0}, {1, 1}, {42, 1}, {43, 0}, {44, 255}, {45, 1}}, 2, {int('a'), 0});
    // The name fills its 32 bytes with no 0 at the end, so reading has to stop at the length.
    putBytes(QStringLiteral("839"), {{0, 0}, {1, 2}}, 2, repeated(int('L'), 32));
    ASSERT_NE(open(839), nullptr);
    EXPECT_EQ(rowTexts(1, 0, 9), (QStringList{"1", "", "", "a", "", "256", "UDP", "Register On", QString(32, QLatin1Char('L')), ""}));
    EXPECT_EQ(rowTexts(2, 5, 7), (QStringList{"5060", "UDP", "Register Off"})) << "no record: the defaults";
    // Columns 1 to 7 have no width, yet they are filled, and the save below writes them.
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(grid().colWidth(col), 0) << col;
    put(1, 4, QStringLiteral("abc"));
    put(1, 5, QStringLiteral("1000"));
    put(2, 5, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("839")), 3 * (grid().rows() - 1));
    // abc is filled up with spaces to its eight bytes.
    EXPECT_EQ(fields(QStringLiteral("839"), 34, 41, QStringLiteral("table = 0 AND item = 1")),
              QVariantList(bytes({97, 98, 99})) + repeated(32, 5));
    EXPECT_EQ(fields(QStringLiteral("839"), 42, 45, QStringLiteral("table = 0 AND item = 1")), bytes({3, 232, 0, 1}));
    EXPECT_EQ(fields(QStringLiteral("839"), 42, 45, QStringLiteral("table = 1 AND item = 1")), bytes({0, 0, 0, 0}));
    EXPECT_EQ(stored(QStringLiteral("839"), 2, QStringLiteral("table = 1 AND item = 2")), 32);

    // Cutting the grid to its title row and two entries makes the next save drop the records of
    // the removed entries.
    grid().setRows(3);
    ASSERT_TRUE(save());
    QStringList keys;
    // The query has no ORDER BY, so the expected list also fixes the order in which the records
    // come back.
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 839"));
    for (; !records->eof(); records->moveNext())
        keys << QStringLiteral("%1,%2").arg(records->field(0).toInt()).arg(records->field(1).toInt());
    EXPECT_EQ(keys, (QStringList{"0,0", "0,1", "0,2", "1,0", "1,1", "1,2"})) << "two rows: six records";
}

} // namespace
} // namespace q40::test
