// MMC 845: the wireless pages by group index and mode, the channel list and channel choices,
// the save of each page into its record, the wireless mode changed off-line, and the rules.
#include "core/globals.h"
#include "mmc845_fixture.h"
#include "sheet/sheet_globals.h"

namespace q40::test {
namespace {

// Column 1 holds the values; column 0 holds the name of the row, which the refusal messages quote.
constexpr int kValue = 1;

// All pages of MMC 845 share one grid of fixed rows, and choosing a page changes which rows are
// hidden. The tests therefore use the same row numbers whatever the page or mode.
class WirelessSheet : public Mmc845 {
protected:
    // Rows 8-13 are the six channel cells; an unused one reads "0".
    QStringList channelRows() const
    {
        QStringList rows;
        for (int row = 8; row <= 13; ++row)
            rows << cell(row, kValue);
        return rows;
    }
};

// No record exists yet, so what shows is defaults plus the mode taken from the file. Rows of the
// other pages are present but hidden.
TEST_F(WirelessSheet, NewFileShowsTheSystemPageOfItsMode)
{
    useFile();
    ASSERT_NE(open(845), nullptr);
    ASSERT_EQ(grid().rows(), 63);
    EXPECT_EQ(sheet()->cboGroup().listCount(), 17) << "system, values, 12 base stations, 3 cards";
    EXPECT_EQ(cell(1, kValue), "Q40WL") << "a row default";
    EXPECT_EQ(channelRows(), QStringList({"1", "6", "11", "0", "0", "0"}));
    EXPECT_EQ(cell(14, kValue), "G.729");
    EXPECT_EQ(cell(19, kValue), "Single Cell (12)") << "the file's mode";
    EXPECT_EQ(cell(33, kValue), "NONE");
    for (const int row : {1, 3, 8, 13, 19, 22, 31, 36})
        EXPECT_FALSE(hidden(row)) << "row " << row;
    for (const int row : {2, 7, 20, 23, 37, 46, 55, 60, 61, 62})
        EXPECT_TRUE(hidden(row)) << "row " << row;
}

// Fields 46 and 47 are the high and low byte of a 16-bit mask in which channel n is bit 15 - n. So
// 48 (bits 13 and 12) gives channels 2 and 3, while 64 and 1 (bits 14 and 0) give 1 and 15.
TEST_F(WirelessSheet, ChannelListComesFromTheMask)
{
    useFile();
    put845(0, 0, {{46, 48}, {47, 0}});
    ASSERT_NE(open(845), nullptr);
    EXPECT_EQ(channelRows(), QStringList({"2", "3", "0", "0", "0", "0"}));
    closeSheet();
    // The record changes behind the sheet, which is why it is closed first and opened again to
    // read the new mask.
    execute(QStringLiteral("UPDATE 845 SET data46 = 64, data47 = 1"));
    ASSERT_NE(open(845), nullptr);
    EXPECT_EQ(channelRows(), QStringList({"1", "15", "0", "0", "0", "0"}));
}

TEST_F(WirelessSheet, BaseStationShowsItsChannelByItsPlaceInTheList)
{
    useFile();
    put845(0, 0, {{46, 34}, {47, 0}});   // channels 2 and 6
    // The channel is stored by number, 6, but shown with its place in the system's list, here
    // second. In the hardware address, fields 14-19, a Null byte shows as FF.
    put845(1, 0, {{2, 10}, {3, 0}, {4, 0}, {5, 1}, {14, 0}, {15, 10}, {16, 255}, {17, QVariant()}, {18, 16}, {19, 171}, {40, 6}, {43, 95}});
    put845(1, 1, {{40, 9}, {43, 0}});
    ASSERT_NE(open(845), nullptr);
    // Pages 0 and 1 are the system and its values, so page 2 is the first base station, stored
    // with index 0.
    selectGroup(2);
    EXPECT_EQ(cell(46, kValue), "10.0.0.1");
    EXPECT_EQ(cell(49, kValue), "000AFFFF10AB");
    EXPECT_EQ(cell(51, kValue), "USE CH 2: 6");
    EXPECT_EQ(cell(54, kValue), "Profile 95");
    EXPECT_TRUE(hidden(54)) << "mode 1 hides the profile";
    EXPECT_TRUE(hidden(53));
    EXPECT_FALSE(hidden(51));
    EXPECT_TRUE(hidden(1));
    selectGroup(3);
    EXPECT_EQ(cell(51, kValue), "USE CH 0: 9") << "a channel the system does not list is kept";
    // A stored profile of 0 shows as 48, which is also what a save writes for a profile not set.
    EXPECT_EQ(cell(54, kValue), "Profile 48");
    EXPECT_EQ(cell(46, kValue), "") << "an address not set";
    put(50, kValue, QStringLiteral("AP-1"));   // the row takes no typing: pasted
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(field845(1, 1, 40), 9) << "the channel stays through a save";
    EXPECT_EQ(field845(1, 1, 2), QVariant()) << "the address stays not set";
    // The name is stored as character codes and filled with spaces (32) from field 24 through
    // field 39, not with zeros.
    EXPECT_EQ(fields845(1, 1, 20, 24), QVariantList({65, 80, 45, 49, 32}));
    EXPECT_EQ(field845(1, 1, 39), 32);
}

// Mode 0 keeps its base stations under item 2, where mode 1 uses item 1. The index is still the
// page less 2, so page 14 reads index 12. In mode 1 the same page number is a card.
TEST_F(WirelessSheet, ModeZeroPageFourteenIsBaseStationThirteen)
{
    useFileInMode(0);
    put845(2, 12, {{2, 10}, {3, 0}, {4, 0}, {5, 13}});
    ASSERT_NE(open(845), nullptr);
    // System, values, 40 base stations and 3 cards.
    EXPECT_EQ(sheet()->cboGroup().listCount(), 45);
    EXPECT_FALSE(hidden(60)) << "mode 0 shows the repeaters";
    selectGroup(14);
    EXPECT_EQ(cell(46, kValue), "10.0.0.13");
    EXPECT_FALSE(hidden(54));
}

// Item and wbs identify the record that a save from this page must write in this mode.
struct PageCase {
    int mode;
    int page;
    int item;
    int wbs;
    int row;   // a row of the page that is typed into
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; failures then show the mode and page.
void PrintTo(const PageCase& c, std::ostream* os) { *os << "mode " << c.mode << " page " << c.page; }

class PageRecords : public WirelessSheet, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageRecords, SaveWritesThePagesRecord)
{
    const PageCase c = GetParam();
    useFileInMode(c.mode);
    ASSERT_NE(open(845), nullptr);
    selectGroup(c.page);
    ASSERT_TRUE(type(c.row, kValue, QStringLiteral("10.1.2.3")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // The file starts without records, so a count of 1 shows that saving a page writes its own
    // record and does not add a system record as well.
    EXPECT_EQ(recordCount(QStringLiteral("845")), 1);
    EXPECT_EQ(fields845(c.item, c.wbs, 2, 5), QVariantList({10, 1, 2, 3}));
    reopenFile();
    ASSERT_NE(open(845), nullptr);
    selectGroup(c.page);
    EXPECT_EQ(cell(c.row, kValue), "10.1.2.3");
}

// The values are the ends of the ranges: base stations 0 and 11 in mode 1, 39 in mode 0, and the
// first card page right after the last base station, page 14 or 42.
INSTANTIATE_TEST_SUITE_P(Pages, PageRecords,
                         ::testing::Values(PageCase{1, 2, 1, 0, 46}, PageCase{1, 13, 1, 11, 46},
                                           PageCase{1, 14, 3, 0, 55}, PageCase{0, 41, 2, 39, 46},
                                           PageCase{0, 42, 3, 0, 55}));

TEST_F(WirelessSheet, BaseStationAndCardCellsAreStoredByTheirCodecs)
{
    useFile();
    ASSERT_NE(open(845), nullptr);
    selectGroup(2);
    put(49, kValue, QStringLiteral("F05"));   // the row takes no typing: pasted
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // Short hex input is filled with zeros on the right: F05 becomes F05000000000, whose first
    // bytes are 0xF0 = 240 and 0x50 = 80.
    EXPECT_EQ(fields845(1, 0, 14, 19), QVariantList({240, 80, 0, 0, 0, 0}));
    EXPECT_EQ(field845(1, 0, 43), 48) << "the profile not set";
    EXPECT_EQ(field845(1, 0, 40), 0) << "no channel";
    selectGroup(14);
    put(59, kValue, QStringLiteral("C1S5"));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // Cabinet and slot are stored one less than shown, so C1S5 is 0 and 4.
    EXPECT_EQ(fields845(3, 0, 34, 35), QVariantList({0, 4}));
    reopenFile();
    ASSERT_NE(open(845), nullptr);
    selectGroup(14);
    EXPECT_EQ(cell(59, kValue), "C1S5");
}

TEST_F(WirelessSheet, SystemPageStoresItsRowsAndKeepsWhatIsNotSet)
{
    useFile();
    put845(0, 0, {{48, 0}, {49, 2}, {50, 8}, {51, 20}, {30, QVariant()}, {46, 0}, {47, 0}, {56, 1}});
    // Numbers take two bytes, high byte first: 1 and 255 show 511, and 255 with 255 shows as
    // empty. A card place is split between fields three apart: 36 and 39 at 0 and 2 give C1S3, 37
    // and 40 at 255 give NONE.
    put845(0, 1, {{18, 255}, {19, 255}, {20, 1}, {21, 255}, {36, 0}, {39, 2}, {37, 255}, {40, 255}});
    put845(0, 2, {{2, 255}, {3, 255}, {4, 1}, {5, 255}});
    ASSERT_NE(open(845), nullptr);
    EXPECT_EQ(rowTexts(14, 1, 1) + rowTexts(15, 1, 1) + rowTexts(16, 1, 1) + rowTexts(17, 1, 1),
              QStringList({"G.711 u-law", "G.726", "G.711 A-law", "No Codec"}));
    EXPECT_EQ(cell(23, kValue), "");
    EXPECT_EQ(cell(24, kValue), "511");
    EXPECT_EQ(cell(33, kValue), "C1S3");
    EXPECT_EQ(cell(34, kValue), "NONE");
    EXPECT_EQ(cell(5, kValue), "");
    ASSERT_TRUE(type(4, kValue, QStringLiteral("Office")));
    // One cell was edited, yet the save goes through the page's other rows too, so they must turn
    // back into the codes they came from.
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(fields845(0, 0, 48, 51), QVariantList({0, 2, 8, 20})) << "rows 14-17 keep their codes";
    EXPECT_EQ(field845(0, 0, 30), QVariant()) << "an address not set stays not set";
    EXPECT_EQ(fields845(0, 0, 14, 20), QVariantList({79, 102, 102, 105, 99, 101, 32}));
    EXPECT_EQ(fields845(0, 1, 18, 21), QVariantList({255, 255, 1, 255}));
    // The third card place, fields 38 and 41, was never seeded; the save stores it as 255, not
    // set.
    EXPECT_EQ(fields845(0, 1, 36, 41), QVariantList({0, 255, 255, 2, 255, 255}));
    EXPECT_EQ(field845(0, 0, 56), 1);
    EXPECT_EQ(fields845(0, 0, 46, 47), QVariantList({0, 0}));
    selectGroup(1);
    EXPECT_EQ(cell(37, kValue), "") << "a value not set";
    EXPECT_EQ(cell(38, kValue), "511");
    ASSERT_TRUE(type(39, kValue, QStringLiteral("1000")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // 1000 is 3 * 256 + 232. The value not set goes back as 255, 255.
    EXPECT_EQ(fields845(0, 2, 2, 7), QVariantList({255, 255, 1, 255, 3, 232}));
}

// An address emptied stores 0.0.0.0, as the system expects, on every page; an address not set
// (a Null octet shows empty) stays as it is while its cell is left so.
TEST_F(WirelessSheet, AnEmptiedAddressStoresZeros)
{
    struct Case {
        int group, row, item, wbs, field;
    };
    // Field is the first of the four octets. The system page is spread over two records, which is
    // why row 21 has wbs 1.
    const Case cases[] = {
        {0, 5, 0, 0, 30},
        {0, 6, 0, 0, 34},
        {0, 18, 0, 0, 52},
        {0, 21, 0, 1, 2},
        {2, 46, 1, 0, 2},
        {2, 47, 1, 0, 6},
        {2, 48, 1, 0, 10},
        {14, 55, 3, 0, 2},
        {14, 56, 3, 0, 6},
        {14, 57, 3, 0, 10},
    };
    useFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1").arg(c.row).toStdString());
        execute(QStringLiteral("DELETE FROM 845"));
        std::map<int, QVariant> fields = {{c.field, 10}, {c.field + 1, 0}, {c.field + 2, 0}, {c.field + 3, 1}};
        const std::map<int, QVariant> system = {{46, 0}, {47, 0}, {56, 1}};   // no channel, mode 1
        // When the address is in the system record itself, the channel and mode fields must join
        // the same record; otherwise they need a record of their own.
        if (c.item == 0 && c.wbs == 0)
            fields.insert(system.begin(), system.end());
        else
            put845(0, 0, system);
        put845(c.item, c.wbs, fields);
        ASSERT_NE(open(845), nullptr);
        selectGroup(c.group);
        ASSERT_EQ(cell(c.row, kValue), QStringLiteral("10.0.0.1"));
        // Clearing a filled cell is an edit and must give four zeros, unlike a cell that was empty
        // from the start, whose Nulls are kept.
        put(c.row, kValue, QString());
        ASSERT_TRUE(save()) << messages().join('\n').toStdString();
        EXPECT_EQ(fields845(c.item, c.wbs, c.field, c.field + 3), QVariantList({0, 0, 0, 0}));
        closeSheet();
    }
}

TEST_F(WirelessSheet, ChannelsAreKeptUniqueAndInOrder)
{
    useFile();
    ASSERT_NE(open(845), nullptr);
    // Placing text directly leaves the rows unsorted, 9, 0, 2; the typed entry below then sorts
    // all six and moves the zeros to the end.
    put(8, kValue, QStringLiteral("9"));
    put(9, kValue, QStringLiteral("0"));
    put(10, kValue, QStringLiteral("2"));
    type(11, kValue, QStringLiteral("7"));   // the sort moves it out of row 11
    EXPECT_EQ(channelRows(), QStringList({"2", "7", "9", "0", "0", "0"}));
    EXPECT_FALSE(type(12, kValue, QStringLiteral("9")));
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().startsWith("This value is already in use.")) << messages().last().toStdString();
    EXPECT_FALSE(type(12, kValue, QStringLiteral("12"))) << "country 1 has channels up to 11";
    EXPECT_EQ(channelRows(), QStringList({"2", "7", "9", "0", "0", "0"}));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    // Channels 2, 7 and 9: bits 13, 8 and 6.
    EXPECT_EQ(fields845(0, 0, 46, 47), QVariantList({33, 64}));
}

// The limit depends on the country: 12, refused for country 1, is taken here, and 14 is still
// refused.
TEST_F(WirelessSheet, CountryZeroTakesChannelsUpToThirteen)
{
    useFile({.country = 0});
    ASSERT_NE(open(845), nullptr);
    type(11, kValue, QStringLiteral("12"));
    EXPECT_EQ(channelRows(), QStringList({"1", "6", "11", "12", "0", "0"}));
    EXPECT_FALSE(type(12, kValue, QStringLiteral("14")));
}

// Modes are stored as 0 for Multi Cell (40), 1 for Single Cell (12) and 2 for No Wireless. The
// save must write the page's edits before the page list is rebuilt, because the rebuild loads page
// 0 again from the records.
TEST_F(WirelessSheet, OffLineModeChangeRebuildsThePagesAndKeepsTheEdits)
{
    useFile();
    ASSERT_NE(open(845), nullptr);
    ASSERT_TRUE(choose(19, kValue, QStringLiteral("No Wireless")));
    ASSERT_TRUE(type(22, kValue, QStringLiteral("MGR")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(int(gWirelessMode), 2);
    EXPECT_EQ(stored(QStringLiteral("file_info"), 6), 2);
    EXPECT_EQ(sheet()->cboGroup().listCount(), 2);
    EXPECT_EQ(sheet()->cboGroup().listIndex(), 0);
    EXPECT_EQ(field845(0, 0, 56), 2);
    EXPECT_EQ(fields845(0, 1, 6, 9), QVariantList({77, 71, 82, 32})) << "edits of the page are not lost";
    EXPECT_EQ(cell(19, kValue), "No Wireless") << "page 0 shown again";
    EXPECT_EQ(cell(22, kValue), "MGR");
    EXPECT_FALSE(sheet()->sheetChanged());
    EXPECT_TRUE(hidden(1)) << "mode 2 shows few rows";
    // Opening the file again must set the global mode from the file, not leave it to the session.
    reopenFile();
    EXPECT_EQ(int(gWirelessMode), 2);
    ASSERT_NE(open(845), nullptr);
    ASSERT_TRUE(choose(19, kValue, QStringLiteral("Multi Cell (40)")));
    ASSERT_TRUE(save()) << messages().join('\n').toStdString();
    EXPECT_EQ(sheet()->cboGroup().listCount(), 45);
    EXPECT_EQ(stored(QStringLiteral("file_info"), 6), 0);
}

// An ordinary edit must neither change the mode in the file nor alter the page list.
TEST_F(WirelessSheet, SaveThatKeepsTheModeLeavesTheFileAlone)
{
    useFile();
    ASSERT_NE(open(845), nullptr);
    ASSERT_TRUE(type(1, kValue, QStringLiteral("ABC")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("file_info"), 6), 1);
    EXPECT_EQ(sheet()->cboGroup().listCount(), 17);
}

struct RefusedCase {
    const char* name;
    int page;
    int row;
    QString text;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedCells : public WirelessSheet, public ::testing::WithParamInterface<RefusedCase> {};

// A cell the save cannot store: nothing is written, the sheet stays changed, the user is told.
TEST_P(RefusedCells, SaveWritesNothing)
{
    const RefusedCase c = GetParam();
    useFile();
    put845(0, 0, {{2, 65}, {56, 1}, {46, 64}, {47, 0}});   // channel 1 in row 8
    put845(3, 0, {{2, 1}, {34, 0}, {35, 0}});
    ASSERT_NE(open(845), nullptr);
    selectGroup(c.page);
    // A valid edit on the same page goes in first. If the save wrote cells before checking them
    // all, field 2 would change from 65 to 88 ("X"), or from 1 to 9 on the card page.
    ASSERT_TRUE(type(c.page == 0 ? 1 : 55, kValue, c.page == 0 ? QStringLiteral("XYZ") : QStringLiteral("9.9.9.9")));
    // Typing would check the entry at once; placing the text directly leaves the refusal to the
    // save.
    put(c.row, kValue, c.text);
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_TRUE(messages().last().contains(cell(c.row, 0))) << "names the row: " << messages().last().toStdString();
    EXPECT_EQ(field845(0, 0, 2), 65);
    EXPECT_EQ(field845(0, 0, 56), 1);
    EXPECT_EQ(field845(3, 0, 2), 1);
    EXPECT_EQ(int(gWirelessMode), 1);
    EXPECT_EQ(recordCount(QStringLiteral("845")), 2);
}

// Slots count from 1 and are stored one less, so C1S0 has no stored form. The repeated channel
// clashes with channel 1, which the seeded mask puts in row 8.
INSTANTIATE_TEST_SUITE_P(Cells, RefusedCells,
                         ::testing::Values(RefusedCase{"EmptyMode", 0, 19, ""},
                                           RefusedCase{"UnknownMode", 0, 19, "Mode 7"},
                                           RefusedCase{"EmptyCardPlace", 14, 59, ""},
                                           RefusedCase{"SlotZero", 14, 59, "C1S0"},
                                           RefusedCase{"LongName", 0, 22, "ABCDEFGHIJKLM"},
                                           RefusedCase{"RepeatedChannel", 0, 9, "1"}));

} // namespace
} // namespace q40::test
