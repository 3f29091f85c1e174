// Record layouts: the db_info lookup, the text exceptions, the built-in layouts by version.
#include "layout_fixture.h"
#include "link/builtin_layouts.h"
#include "link/record_layout.h"

namespace q40::link {
namespace {

using test::LayoutFixture;
using test::widthsOf;

// Where field `field` lies in the runs, and its kind: (offset, bytes); (-1, 0) when not carried.
std::pair<int, int> placeOf(const std::vector<LayoutRun>& runs, int field)
{
    // The first run that holds the field decides; the remaining runs are not looked at.
    for (const LayoutRun& run : runs) {
        // A run covers the half-open range from firstField to firstField + count, so the field
        // just past its end belongs to another run or to none.
        if (field < run.firstField || field >= run.firstField + run.count)
            continue;
        const int i = field - run.firstField;
        // Words advance two bytes per field and the byte kinds one. Other kinds answer with the
        // offset and width of the whole run, whatever i is, so field 55 of table 601 comes back as
        // (104, 11).
        switch (run.kind) {
        case RunKind::Word:
            return {run.offset + 2 * i, 2};
        case RunKind::Byte:
        case RunKind::CharBytes:
            return {run.offset + i, 1};
        default:
            return {run.offset, run.width};
        }
    }
    return {-1, 0};
}

// Takes the highest end of the runs, so their order does not matter; an empty list gives 0.
int lastByte(const std::vector<LayoutRun>& runs)
{
    int end = 0;
    for (const LayoutRun& r : runs)
        end = std::max(end, r.offset + r.bytes());
    return end;
}

TEST(BuiltInLayout, Table835AtVersion263CarriesFields0To57In68Bytes)
{
    // The row claims 68 fields in 80 bytes, but at this version the runs stop earlier. Field 49 is
    // a word at 58, which leaves bytes 60 to 67 for fields 50 to 57; field 58 is not carried.
    const auto runs = BuiltInLayout(835, 68, 80, 263, WireDirection::Receive);
    ASSERT_TRUE(runs);
    EXPECT_EQ(lastByte(*runs), 68);
    EXPECT_EQ(placeOf(*runs, 57), std::make_pair(67, 1));
    EXPECT_EQ(placeOf(*runs, 58).first, -1);
    EXPECT_EQ(placeOf(*runs, 49), std::make_pair(58, 2));
}

TEST(BuiltInLayout, Table601GrowsWithTheVersion)
{
    // The row stays at 62 fields and 122 bytes in all these calls, while the end of the runs moves
    // from 118 through 120 to 122.
    EXPECT_EQ(lastByte(*BuiltInLayout(601, 62, 122, 259, WireDirection::Receive)), 118);
    EXPECT_EQ(lastByte(*BuiltInLayout(601, 62, 122, 260, WireDirection::Receive)), 120);
    EXPECT_EQ(lastByte(*BuiltInLayout(601, 62, 122, 264, WireDirection::Send)), 122);
    EXPECT_EQ(placeOf(*BuiltInLayout(601, 62, 122, 411, WireDirection::Send), 55), std::make_pair(104, 11));
}

TEST(BuiltInLayout, Tables324And862AreFourBytesAndSixteenGroups)
{
    for (int table : {324, 862}) {
        const auto runs = BuiltInLayout(table, 52, 68, 411, WireDirection::Send);
        ASSERT_TRUE(runs);
        // Four single bytes come first, then groups of three fields in four bytes: byte, byte,
        // word. That makes 4 + 16 * 3 = 52 fields and 4 + 16 * 4 = 68 bytes. The last group starts
        // at 4 + 15 * 4 = 64, so field 50 is at 65 and the word of field 51 at 66.
        EXPECT_EQ(placeOf(*runs, 6), std::make_pair(6, 2)) << table;
        EXPECT_EQ(placeOf(*runs, 51), std::make_pair(66, 2)) << table;
        EXPECT_EQ(placeOf(*runs, 50), std::make_pair(65, 1)) << table;
        EXPECT_EQ(lastByte(*runs), 68) << table;
    }
}

TEST(BuiltInLayout, ByteRunsTakeTheFieldCountOfTheRow)
{
    // Five fields in a row of 40 bytes end at byte 5: the field count sets the end of the runs,
    // not the record length.
    const auto runs = BuiltInLayout(830, 5, 40, 411, WireDirection::Send);
    ASSERT_TRUE(runs);
    EXPECT_EQ(lastByte(*runs), 5);
    // A word comes first here, so three byte fields follow at 2, 3 and 4, and four fields take
    // five bytes.
    const auto t304 = BuiltInLayout(304, 4, 10, 411, WireDirection::Receive);
    EXPECT_EQ(placeOf(*t304, 0), std::make_pair(0, 2));
    EXPECT_EQ(placeOf(*t304, 3), std::make_pair(4, 1));
    EXPECT_EQ(lastByte(*t304), 5);
}

TEST(BuiltInLayout, Table841At411ReadsTwoMoreBytesOnlyWhenTheRecordHoldsThem)
{
    // Fields 110 and 111 would lie at bytes 218 and 219, so a record of 218 bytes has no room for
    // them. When sending, field 109 at 217 stays the last one even if the row says 220.
    const auto short841 = BuiltInLayout(841, 112, 218, 411, WireDirection::Receive);
    EXPECT_EQ(placeOf(*short841, 110).first, -1);
    const auto long841 = BuiltInLayout(841, 112, 220, 411, WireDirection::Receive);
    EXPECT_EQ(placeOf(*long841, 111), std::make_pair(219, 1));
    const auto sent = BuiltInLayout(841, 112, 220, 411, WireDirection::Send);
    EXPECT_EQ(placeOf(*sent, 110).first, -1);
    EXPECT_EQ(placeOf(*sent, 109), std::make_pair(217, 1));
    EXPECT_EQ(lastByte(*BuiltInLayout(841, 112, 220, 261, WireDirection::Send)), 168);
}

TEST(BuiltInLayout, SomeTablesHaveABuiltInLayoutOnlyWhenReceived)
{
    // The result is empty, not a list without runs, when no built-in layout applies. Table 104 has
    // none even for receiving.
    for (int table : {724, 850, 859, 990}) {
        EXPECT_TRUE(BuiltInLayout(table, 4, 80, 411, WireDirection::Receive)) << table;
        EXPECT_FALSE(BuiltInLayout(table, 4, 80, 411, WireDirection::Send)) << table;
    }
    EXPECT_FALSE(BuiltInLayout(104, 2, 14, 411, WireDirection::Receive));
}

TEST(GenericFieldKind, TextExceptionsByTableFieldAndDirection)
{
    struct Case {
        int table, field, width;
        WireDirection direction;
        GenericField expected;
    };
    // Table, field and direction all count: 420 differs between fields 0 and 1 at the same width,
    // 7261 and 727 between the two directions. Without an exception the width decides: 0 is not
    // carried, 1 is a byte, 2 a word and 12 a text.
    const Case cases[] = {
        {726, 17, 2, WireDirection::Send, GenericField::ShortText},
        {726, 16, 1, WireDirection::Receive, GenericField::ShortText},
        {726, 5, 1, WireDirection::Receive, GenericField::Byte},
        {219, 0, 2, WireDirection::Send, GenericField::ShortText},
        {420, 0, 2, WireDirection::Send, GenericField::Word},
        {420, 1, 2, WireDirection::Send, GenericField::ShortText},
        {7261, 16, 2, WireDirection::Receive, GenericField::ShortText},
        {7261, 16, 2, WireDirection::Send, GenericField::Word},
        {727, 7, 1, WireDirection::Receive, GenericField::ShortText},
        {727, 7, 1, WireDirection::Send, GenericField::Byte},
        {104, 1, 0, WireDirection::Send, GenericField::None},
        {104, 1, 12, WireDirection::Send, GenericField::Text},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GenericFieldKind(c.table, c.field, c.width, c.direction), c.expected) << c.table << "/" << c.field;
}

class WireLayoutLookup : public LayoutFixture {};

TEST_F(WireLayoutLookup, TheIdentityRecordLayoutIsAgreedWithTable20000)
{
    const auto layout = FindWireRecordLayout(254);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->table, 20000);
    // Every field one byte but the four-byte passcode: L = n + 3, so a payload of L bytes is
    // L - 3 fields.
    EXPECT_EQ(layout->recordLength, layout->fieldCount + 3);
    EXPECT_EQ(layout->widths[4], 4);
    const auto def = gDbConfig->tableDef(QStringLiteral("20000"));
    EXPECT_EQ(int(def.fields.size()), layout->fieldCount);
    EXPECT_EQ(def.fields[9].name, QStringLiteral("CurRngPlan1"));
}

TEST_F(WireLayoutLookup, TheFirstApplicableRowWins)
{
    // Rows are added in the order of the search. The {2, 12} row is passed over, and {2, 5} wins
    // although {2, 7} would fit the item as well; its record length is 2 + 5 = 7.
    addLayout(950, 104, widthsOf({2, 12}), -1, QString(64, QLatin1Char('0')));
    addLayout(950, 104, widthsOf({2, 5}));
    addLayout(950, 104, widthsOf({2, 7}));
    const auto layout = FindWireRecordLayout(950);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->widths, std::vector<int>({2, 5}));
    EXPECT_EQ(layout->recordLength, 7);
    EXPECT_FALSE(FindWireRecordLayout(951));
}

} // namespace
} // namespace q40::link
