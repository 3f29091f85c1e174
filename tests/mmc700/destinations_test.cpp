// The typed destinations of the incoming codes (714) and the pages of the tenant settings (716).
#include "mmc700_fixture.h"

namespace q40::test {
namespace {

// Checks how typed cells become stored codes and come back as text, on sheets 714 and 716. The
// first test fills one incoming code with six kinds of destination, saves, reopens the file and
// then blanks the code. The second moves through pages 0, 1 and 3 of 716 and saves on two of them,
// checking that each page has its own number of rows and leaves the other page's records alone.
const QString kEntry0 = QStringLiteral("tenant_no = 0 AND entry_no = 0");

TEST_F(Mmc700Sheets, IncomingCodeDestinationsByType)
{
    addStation(16, 1, "201");
    ASSERT_NE(open(714), nullptr);
    EXPECT_EQ(cell(1, 16), "NONE") << "a row not in use shows the column defaults";
    EXPECT_EQ(cell(1, 18), "99");
    ASSERT_TRUE(type(1, 1, "123"));
    struct Destination {
        int k;
        QString type, value;
        QVariant storedValue;
        QString shownAgain;
    };
    // A station is stored as its port, so 201 gives 16, and digits are packed one to a hex digit,
    // so 4567 gives 0x4567. The other types store -1 whatever was typed and show a fixed letter
    // after reopening, so the "a" typed for BUSY returns as B.
    const Destination destinations[] = {
        {1, "STATION", "201", 16, "201"},
        {2, "BUSY", "a", -1, "B"},
        {3, "DIGITS", "4567", 0x4567, "4567"},
        {4, "ATTENDANT", "B", -1, "A"},
        {5, "DISCONNECT", "d", -1, "D"},
        {6, "", "", -1, ""},
    };
    for (const Destination& d : destinations) {
        // Destination k uses columns 2k and 2k + 1 for type and value, and field 4 + k for the
        // stored value: k = 3 means columns 6 and 7 and field 7.
        put(1, 2 * d.k, d.type);
        put(1, 2 * d.k + 1, d.value);
    }
    put(1, 15, "");
    put(1, 18, "");
    ASSERT_TRUE(save());
    for (const Destination& d : destinations) {
        SCOPED_TRACE(d.k);
        EXPECT_EQ(stored("714", 4 + d.k, kEntry0), d.storedValue);
    }
    // The type code goes to field 10 + k, so STATION at k = 1 stores its 1 in field 11 and the
    // blank type at k = 6 is read from field 16.
    EXPECT_EQ(stored("714", 11, kEntry0), QVariant(1));
    EXPECT_EQ(stored("714", 16, kEntry0), QVariant(0)) << "no type stores 0";
    EXPECT_EQ(stored("714", 2, kEntry0), QVariant(0)) << "blank column 15";
    EXPECT_EQ(stored("714", 19, kEntry0), QVariant(99)) << "blank column 18";
    EXPECT_EQ(stored("714", 4, kEntry0), QVariant(-1)) << "NONE in column 16";
    EXPECT_EQ(stored("714", 20, kEntry0), QVariant(0));
    // Makes the sheet load from the file, so that the cells show what was stored and not what was
    // typed.
    reopenFile();
    ASSERT_NE(open(714), nullptr);
    for (const Destination& d : destinations)
        EXPECT_EQ(cell(1, 2 * d.k + 1), d.shownAgain) << d.k;
    EXPECT_EQ(cell(1, 15), "0");
    EXPECT_EQ(cell(1, 18), "99");

    // Every code blank: the tenant keeps one placeholder record, shown as a row not in use.
    put(1, 1, "");
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("714", "tenant_no = 0"), 1);
    EXPECT_EQ(stored("714", 3, kEntry0), QVariant(""));
    // Field 5 held port 16 for the first destination; it must go back to -1 along with the code.
    EXPECT_EQ(stored("714", 5, kEntry0), QVariant(-1));
}

TEST_F(Mmc700Sheets, SettingsPagesShapeTheirGrids)
{
    addStation(16, 1, "201");
    addStation(17, 1, "202");
    putRecord("716", {{0, 0}, {1, 3}, {2, 17}, {3, 2}, {4, ""}, {5, 255}});
    ASSERT_NE(open(716), nullptr);
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(cell(1, 1), "DISABLE") << "page 0 without a record shows text 10";

    selectGroup(1);
    // A heading and 16 entries. The save below writes a record for all 16, although just two rows
    // were edited.
    ASSERT_EQ(grid().rows(), 17);
    EXPECT_EQ(cell(0, 1), "Text");
    EXPECT_EQ(cell(4, 2), "NONE");
    ASSERT_TRUE(type(2, 1, "123"));
    put(2, 2, "DAY");
    put(3, 2, "NONE");
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("716", "tenant_no = 0 AND item_no = 1"), 16);
    // entry_data counts from 0, so the text typed in row 2 belongs to entry 1.
    EXPECT_EQ(stored("716", 4, "item_no = 1 AND entry_data = 1"), QVariant("123"));
    EXPECT_EQ(stored("716", 5, "item_no = 1 AND entry_data = 1"), QVariant(1));
    EXPECT_EQ(stored("716", 5, "item_no = 1 AND entry_data = 2"), QVariant(0)) << "text 10000 stores 0";

    selectGroup(3);
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(cell(rowWith(1, "202"), 2), "3") << "stored + 1 by station";
    EXPECT_EQ(cell(rowWith(1, "201"), 2), "");
    // Rows are found by station number, so the test does not depend on their order. The 4 typed
    // here is stored as 3.
    ASSERT_TRUE(type(rowWith(1, "201"), 2, "4"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("716", 3, "item_no = 3 AND port_no = 16"), QVariant(3));
    EXPECT_EQ(stored("716", 3, "item_no = 3 AND port_no = 17"), QVariant(2));
    EXPECT_EQ(recordCount("716", "item_no = 1"), 16) << "another page untouched";
}

} // namespace
} // namespace q40::test
