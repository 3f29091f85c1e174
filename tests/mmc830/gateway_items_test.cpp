// MMC 834 and 837: the gateway settings and the network items, which keep seven values in
// common.
#include "mmc830_fixture.h"

namespace q40::test {
namespace {

// The record of item 0 holds, in MMC 837, the values shared with MMC 834.
const QString k837Item0 = QStringLiteral("item = 0");

TEST_F(Mmc830, TheGatewayNameGoesIntoTheNetworkItemsAndBack)
{
    useFile();
    ASSERT_NE(open(834), nullptr);
    EXPECT_EQ(cell(2, 1), QStringLiteral("Disable")) << "no record: the default texts";
    ASSERT_TRUE(type(1, 1, QStringLiteral("AB")));
    // A number above 255 is kept in two bytes, the high one first: 1000 is 3 * 256 + 232, so
    // fields 14 and 15 hold 3 and 232.
    put(15, 1, QStringLiteral("1000"));
    put(17, 1, QStringLiteral("9"));
    ASSERT_TRUE(choose(3, 1, QStringLiteral("G.723")));
    ASSERT_TRUE(choose(20, 1, QStringLiteral("Enable")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("834"), 0), QStringLiteral("AB"));
    EXPECT_EQ(fields(QStringLiteral("834"), 14, 15), bytes({3, 232}));
    // The name's run in 837 is fields 2 to 15, one character code in each: 65 and 66 for "AB",
    // then twelve blanks.
    EXPECT_EQ(fields(QStringLiteral("837"), 2, 15, k837Item0), QVariantList(bytes({65, 66})) + repeated(32, 12));
    // The same settings have other field numbers in 837: the number in 14 and 15 of 834 is in 54
    // and 55 there, row 17 in 53, the codec in 16 and row 20 in 64.
    EXPECT_EQ(fields(QStringLiteral("837"), 54, 55, k837Item0), bytes({3, 232}));
    EXPECT_EQ(stored(QStringLiteral("837"), 53, k837Item0), 9);
    EXPECT_EQ(stored(QStringLiteral("837"), 16, k837Item0), 2);
    EXPECT_EQ(stored(QStringLiteral("837"), 64, k837Item0), 1);
    closeSheet();

    ASSERT_NE(open(837), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("AB"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("G.723"));
    EXPECT_EQ(cell(19, 1), QStringLiteral("1000"));
    EXPECT_EQ(cell(31, 1), QStringLiteral("Enable"));
    // The gateway record is changed behind the open sheet, which still shows "AB". The save of 837
    // must then write its own name back over "XY".
    execute(QStringLiteral("UPDATE 834 SET row1_text = 'XY'"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("834"), 0).toString().trimmed(), QStringLiteral("AB"));
    EXPECT_EQ(stored(QStringLiteral("834"), 2), 2);
    closeSheet();
    ASSERT_NE(open(834), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("AB"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("G.723"));
    EXPECT_EQ(cell(20, 1), QStringLiteral("Enable"));
}

// The names of 834 are kept trimmed; their runs in 837 are padded with blanks. A save of 837
// writes a name back into 834 only when it changed, not for its padding.
TEST_F(Mmc830, TheNetworkItemsKeepTheGatewayNamesUnlessTheyChange)
{
    useFile();
    // One name is empty and the other is not, so both forms of the comparison with a padded run
    // are tried.
    putRecord(QStringLiteral("834"), {{0, QString()}, {7, QStringLiteral("AB")}});
    std::map<int, QVariant> item0{{0, 0}};
    for (int field = 2; field <= 15; ++field)
        item0[field] = 32;   // the empty name, as its run holds it
    // The second name's run has 18 fields, 20 to 37: two letters and sixteen blanks.
    putBytes(QStringLiteral("837"), item0, 20, bytes({65, 66}) + repeated(32, 16));
    ASSERT_NE(open(837), nullptr);
    ASSERT_EQ(cell(6, 1), QStringLiteral("AB"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("834"), 0), QString()) << "an empty name stays empty";
    EXPECT_EQ(stored(QStringLiteral("834"), 7), QStringLiteral("AB"));
    EXPECT_EQ(fields(QStringLiteral("837"), 20, 37, k837Item0), QVariantList(bytes({65, 66})) + repeated(32, 16));
    // Only the first name is changed, so field 0 is rewritten with its full run of 14 characters,
    // while field 7 must keep the trimmed "AB".
    put(1, 1, QStringLiteral("XY"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("834"), 0), QStringLiteral("XY") + QString(12, QLatin1Char(' '))) << "a new name, as its run holds it";
    EXPECT_EQ(stored(QStringLiteral("834"), 7), QStringLiteral("AB"));
}

TEST_F(Mmc830, ANameLongerThanItsRunIsCutToIt)
{
    useFile();
    // Known values are placed in fields 16 to 19, directly behind the name's run, to show whether
    // a long name spills over into them.
    putBytes(QStringLiteral("837"), {{0, 0}}, 16, {1, 2, 3, 4});
    ASSERT_NE(open(834), nullptr);
    // Of the twenty letters only fourteen fit into fields 2 to 15, so "N" is the last one kept.
    // The text in row 8 is cut in the same way from 25 characters to its 18.
    put(1, 1, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    put(8, 1, QString(25, QLatin1Char('d')));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("834"), 0), QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(stored(QStringLiteral("834"), 7), QString(18, QLatin1Char('d')));
    EXPECT_EQ(stored(QStringLiteral("837"), 15, k837Item0), int('N'));
    EXPECT_EQ(stored(QStringLiteral("837"), 16, k837Item0), 0) << "the codec of row 3, not a letter";
    EXPECT_EQ(fields(QStringLiteral("837"), 17, 19, k837Item0), bytes({2, 3, 4}));
}

TEST_F(Mmc830, TheGatewayRowsConvertTheirValues)
{
    useFile({.version = 411, .country = 2});
    // The bytes 19 and 136 make 19 * 256 + 136 = 5000 in row 15. The 0 in field 19 shows as 1 in
    // row 18, and the blanks in field 0 show as an empty name.
    putRecord(QStringLiteral("834"), {{0, QStringLiteral("   ")}, {2, 2}, {14, 19}, {15, 136}, {16, QVariant()}, {19, 0}, {22, 1}});
    ASSERT_NE(open(834), nullptr);
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(3, 1), QStringLiteral("G.723"));
    EXPECT_EQ(cell(15, 1), QStringLiteral("5000"));
    EXPECT_EQ(cell(16, 1), QStringLiteral("3600")) << "a Null byte shows the default and the fill goes on";
    EXPECT_EQ(cell(18, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(22, 1), QStringLiteral("Disable")) << "255: the default";
    // Which rows are shown depends on the version and country given to useFile; a row left out has
    // height zero.
    EXPECT_NE(grid().rowHeight(21), 0);
    EXPECT_EQ(grid().rowHeight(4), 0);
    // Row 18 is shown one higher than it is stored, so 5 goes back as 4.
    put(18, 1, QStringLiteral("5"));
    // put() places texts here that are not among the cell's choices, to show what the save makes
    // of them: neither they nor an empty cell may stop it.
    put(2, 1, QStringLiteral("Something"));
    put(12, 1, QString());
    put(11, 1, QStringLiteral("Unknown"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("834"), 19), 4);
    EXPECT_EQ(stored(QStringLiteral("834"), 1), 1) << "two-way: not text 0";
    EXPECT_EQ(stored(QStringLiteral("834"), 11), 255);
    EXPECT_EQ(stored(QStringLiteral("834"), 10), 215) << "255 less base 40";
    // type() applies the cell's rule and reports whether the text was taken. Zero is refused, and
    // 65535 is the most that two bytes can hold.
    EXPECT_FALSE(type(15, 1, QStringLiteral("0")));
    EXPECT_TRUE(type(15, 1, QStringLiteral("65535")));
}

TEST_F(Mmc830, NetworkItemsFillTheirSections)
{
    useFile({.version = 411, .country = 2});
    // A 255 inside the name's run is shown as a blank, hence "A B". Fields 38 and 39 give 1 * 256
    // + 44 = 300, and the 2 in field 40 alone gives 512, since no low byte is set.
    putBytes(QStringLiteral("837"), {{0, 0}, {16, 255}, {19, 2}, {38, 1}, {39, 44}, {40, 2}, {58, 0}, {59, 255}}, 2,
             QVariantList(bytes({65, 255, 66})) + repeated(32, 11));
    putBytes(QStringLiteral("837"), {{0, 2}, {2, 255}, {3, 1}, {4, 10}, {5, 0}, {6, 0}, {7, 1}, {15, 1}}, 20,
             QVariantList(bytes({32, 97, 98, 32})) + repeated(255, 12));
    // These are four bytes with the high one first: 15 * 65536 + 66 * 256 + 63 = 999999, the
    // highest number row 44 still shows.
    execute(QStringLiteral("UPDATE 837 SET field53 = 0, field54 = 15, field55 = 66, field56 = 63 WHERE item = 2"));
    ASSERT_NE(open(837), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("A B"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("G.711")) << "255: the default text 2";
    EXPECT_EQ(cell(5, 1), QStringLiteral("TLS")) << "base 25";
    EXPECT_EQ(cell(7, 1), QStringLiteral("300"));
    EXPECT_EQ(cell(8, 1), QStringLiteral("512"));
    EXPECT_EQ(cell(21, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(22, 1), QStringLiteral("Name")) << "default text 20";
    EXPECT_EQ(cell(23, 1), QStringLiteral("1")) << "default text 21";
    EXPECT_EQ(cell(24, 1), QStringLiteral("Registrar On"));
    EXPECT_EQ(cell(25, 1), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(cell(32, 1), QStringLiteral("ab"));
    EXPECT_EQ(cell(44, 1), QStringLiteral("999999"));
    EXPECT_EQ(cell(45, 1), QStringLiteral("Disable")) << "no item 6: row 45 shows its default";
    EXPECT_EQ(cell(37, 1), QString()) << "no item 5: the default";
    for (const int row : {3, 4, 5, 18, 20, 24, 25, 28, 29, 30, 33, 47, 48})
        EXPECT_EQ(grid().rowHeight(row), 0) << row;
    EXPECT_NE(grid().rowHeight(26), 0);
    EXPECT_NE(grid().rowHeight(34), 0);
    // One more than 999999. The record changes beneath the open sheet, so a reload is needed
    // before the cell can show it.
    execute(QStringLiteral("UPDATE 837 SET field56 = 64 WHERE item = 2"));
    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(44, 1), QStringLiteral("None")) << "above the limit: item_default 44";
}

// A number kept in bytes shows the bytes that are set and an address with a Null part shows
// empty; saved unchanged, every byte keeps what it holds (a Null is sent otherwise than a 0).
TEST_F(Mmc830, NetworkItemsSavedUnchangedKeepTheirNullBytes)
{
    useFile({.version = 411});
    const QVariant null;
    // The high byte is Null and the low one is 44, so the row shows 44, just as it would with a 0
    // there. The difference can be seen only in the stored fields.
    putRecord(QStringLiteral("837"), {{0, 0}, {38, null}, {39, 44}});
    putRecord(QStringLiteral("837"), {{0, 2}, {4, 10}, {5, null}, {6, 0}, {7, 1}, {53, null}, {54, null}, {55, null}, {56, 7}});
    ASSERT_NE(open(837), nullptr);
    EXPECT_EQ(cell(7, 1), QStringLiteral("44"));
    EXPECT_EQ(cell(25, 1), QString());
    EXPECT_EQ(cell(44, 1), QStringLiteral("7"));
    // Nothing was edited, so the sheet is marked as changed to make the save write its records.
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(fields(QStringLiteral("837"), 38, 39, k837Item0), QVariantList({null, 44}));
    EXPECT_EQ(fields(QStringLiteral("837"), 4, 7, QStringLiteral("item = 2")), QVariantList({10, null, 0, 1}));
    EXPECT_EQ(fields(QStringLiteral("837"), 53, 56, QStringLiteral("item = 2")), QVariantList({null, null, null, 7}));
    // Once the number is entered anew the Null gives way: 300 is stored as 1 and 44.
    put(7, 1, QStringLiteral("300"));
    ASSERT_TRUE(save());
    EXPECT_EQ(fields(QStringLiteral("837"), 38, 39, k837Item0), bytes({1, 44})) << "a number typed stores its bytes";
}

// Saves a sheet of network items at `version` and returns the kinds then stored.
class NetworkItemKinds : public Mmc830 {
protected:
    std::vector<int> savedKinds(int version)
    {
        useFile({.version = version});
        // The results -1 and -2 match no expected list, so a sheet that fails to open or to save
        // fails the calling test and tells which step went wrong.
        if (!open(837))
            return {-1};
        put(1, 1, QStringLiteral(" AB "));
        put(7, 1, QStringLiteral("1000"));
        put(21, 1, QStringLiteral("5"));
        put(22, 1, QString());
        put(32, 1, QStringLiteral(" A"));
        if (!save())
            return {-2};
        // The blanks around "AB" are dropped before the name is spread over its run, so the run
        // begins with 65 and not with 32.
        EXPECT_EQ(fields(QStringLiteral("837"), 2, 4, k837Item0), bytes({65, 66, 32}));
        EXPECT_EQ(fields(QStringLiteral("837"), 38, 39, k837Item0), bytes({3, 232}));
        EXPECT_EQ(stored(QStringLiteral("837"), 58, k837Item0), 4);
        EXPECT_EQ(stored(QStringLiteral("837"), 59, k837Item0), 1) << "an empty row 22 stores 1";
        // This text, unlike the name, keeps its leading blank, and the rest of its run is filled
        // with 255 instead of blanks.
        EXPECT_EQ(fields(QStringLiteral("837"), 20, 22, QStringLiteral("item = 2")), bytes({32, 65, 255}));
        EXPECT_EQ(stored(QStringLiteral("834"), 0), QStringLiteral("AB            "));
        std::vector<int> kinds;
        // The kinds are asked for in rising order, so the result can be compared directly with a
        // sorted list.
        for (const int kind : {0, 2, 3, 4, 5, 6}) {
            if (recordCount(QStringLiteral("837"), QStringLiteral("item = ?"), {kind}) > 0)
                kinds.push_back(kind);
        }
        return kinds;
    }
};

// The version decides which records a save writes. Items 0 and 2 are written at all four versions
// tried; 261 adds item 5, 300 adds item 6, and 411 adds items 3 and 4.
TEST_F(NetworkItemKinds, V259SavesItems0And2) { EXPECT_EQ(savedKinds(259), (std::vector<int>{0, 2})); }
TEST_F(NetworkItemKinds, V261AddsItem5) { EXPECT_EQ(savedKinds(261), (std::vector<int>{0, 2, 5})); }
TEST_F(NetworkItemKinds, V300AddsItem6) { EXPECT_EQ(savedKinds(300), (std::vector<int>{0, 2, 5, 6})); }
TEST_F(NetworkItemKinds, V410SavesAllSix) { EXPECT_EQ(savedKinds(411), (std::vector<int>{0, 2, 3, 4, 5, 6})); }

TEST_F(Mmc830, NetworkItemRulesKeepTheirRanges)
{
    useFile();
    ASSERT_NE(open(837), nullptr);
    // The lower limit of row 7 is 1024, and that of row 44 is 30. The rule applies to typed text;
    // put() goes round it, which is how other tests store 300 in row 7.
    EXPECT_FALSE(type(7, 1, QStringLiteral("1023")));
    EXPECT_TRUE(type(7, 1, QStringLiteral("1024")));
    EXPECT_TRUE(type(44, 1, QStringLiteral("30")));
    EXPECT_FALSE(type(44, 1, QStringLiteral("29")));
    // A small number still fills all four bytes: 1000 becomes 0, 0, 3 and 232, with zeros and not
    // Nulls in front.
    put(44, 1, QStringLiteral("1000"));
    ASSERT_TRUE(save());
    EXPECT_EQ(fields(QStringLiteral("837"), 53, 56, QStringLiteral("item = 2")), bytes({0, 0, 3, 232}));
}

} // namespace
} // namespace q40::test
