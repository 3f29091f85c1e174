// MMC 830 and 831: the system's network record and the card network settings.
#include "mmc830_fixture.h"
#include "sheet/sheet_globals.h"

namespace q40::test {
namespace {

// Moves the settings of tables 830 and 831 through their sheets in both directions: stored fields
// to cell texts when a sheet opens, and cell texts back to fields when it is saved. Records put in
// place before open are what the sheet then shows, and edits are looked for in the table after
// save. A test that calls reopenFile and then open again reads its texts from the file, not from
// the sheet that was edited. type reports whether the entry rules took a text, while put is used
// for texts that have to get as far as save.
TEST_F(Mmc830, AnEmptyNetworkRecordShowsItsThreeDefaults)
{
    useFile();
    ASSERT_NE(open(830), nullptr);
    ASSERT_EQ(grid().rows(), 21);
    EXPECT_EQ(cell(4, 1), QStringLiteral("Auto"));
    EXPECT_EQ(cell(6, 1), QStringLiteral("5060"));
    EXPECT_EQ(cell(11, 1), QStringLiteral("Static Address"));
    for (const int row : {1, 2, 3, 5, 7, 14, 15, 16, 20})
        EXPECT_EQ(cell(row, 1), QString()) << row;
    // A hidden row has height 0 but is still filled: row 6 holds 5060 here although the user
    // cannot see it.
    for (const int row : {6, 9, 10, 17, 18, 19, 20})
        EXPECT_EQ(grid().rowHeight(row), 0) << row;
    EXPECT_NE(grid().rowHeight(16), 0);
}

TEST_F(Mmc830, TheHardwareAddressShowsAndASaveKeepsIt)
{
    useFile();
    // Field 2 is Null, so row 1 has three octets out of four and stays blank. Field 41 holds 7 to
    // show that a save of this sheet carries that field over.
    std::map<int, QVariant> record = {{0, 192}, {1, 168}, {2, QVariant()}, {3, 10}, {41, 7}};
    putBytes(QStringLiteral("830"), record, 50, {18, 52, 86, 120, QVariant(), 0});
    ASSERT_NE(open(830), nullptr);
    EXPECT_EQ(cell(1, 1), QString()) << "a Null octet empties the address";
    // Each byte becomes two hexadecimal digits: 18 is 12, 52 is 34, 86 is 56 and 120 is 78. The
    // Null byte reads FF, whereas the stored 0 reads 00.
    EXPECT_EQ(cell(14, 1), QStringLiteral("12345678FF00"));
    ASSERT_TRUE(type(1, 1, QStringLiteral("10.0.0.1")));
    ASSERT_TRUE(save());
    EXPECT_EQ(fields(QStringLiteral("830"), 0, 3), bytes({10, 0, 0, 1}));
    EXPECT_EQ(fields(QStringLiteral("830"), 50, 53), bytes({18, 52, 86, 120}));
    // The byte shown as FF is still Null after the save, so the displayed text is not what gets
    // written back.
    EXPECT_TRUE(stored(QStringLiteral("830"), 54).isNull());
    EXPECT_EQ(stored(QStringLiteral("830"), 55), 0);
    EXPECT_EQ(stored(QStringLiteral("830"), 41), 7);
    EXPECT_EQ(stored(QStringLiteral("830"), 16), 0) << "off-line: nothing asked";
    EXPECT_FALSE(gDisconnectAfter830);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    reopenFile();
    ASSERT_NE(open(830), nullptr);
    EXPECT_EQ(cell(1, 1), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(cell(14, 1), QStringLiteral("12345678FF00"));
}

TEST_F(Mmc830, TheSignallingPortIsKeptInTwoBytes)
{
    useFile({.version = 245});
    ASSERT_NE(open(830), nullptr);
    EXPECT_NE(grid().rowHeight(6), 0) << "shown up to V2.45";
    struct Case {
        QString text;
        QVariantList bytes;
    };
    // The high byte comes first: 515 is 2 * 256 + 3. A fraction is rounded to a whole port, 3.5 to
    // 4, and an emptied cell stores 0 in both bytes.
    for (const Case& c : {Case{"515", bytes({2, 3})}, Case{"3.5", bytes({0, 4})}, Case{"", bytes({0, 0})}}) {
        put(6, 1, c.text);
        ASSERT_TRUE(save()) << c.text.toStdString();
        EXPECT_EQ(fields(QStringLiteral("830"), 22, 23), c.bytes) << c.text.toStdString();
    }
    EXPECT_TRUE(type(6, 1, QStringLiteral("65534")));
    // 65534 is the highest port this row takes. The refused entry leaves the earlier text in the
    // cell.
    EXPECT_FALSE(type(6, 1, QStringLiteral("65535")));
    EXPECT_EQ(cell(6, 1), QStringLiteral("65534"));
    put(6, 1, QString());
    EXPECT_TRUE(type(6, 1, QStringLiteral("0")));
}

TEST_F(Mmc830, RowsOfLaterVersionsAreNeitherShownNorSaved)
{
    useFile({.version = 261});
    putBytes(QStringLiteral("830"), {}, 56, {1, 2, 3, 4});
    ASSERT_NE(open(830), nullptr);
    // 15 rows are the title row and rows 1 to 14, so row 15 does not exist in this grid.
    ASSERT_EQ(grid().rows(), 15);
    put(1, 1, QStringLiteral("10.1.1.1"));
    ASSERT_TRUE(save());
    // The record held 1 in field 56 before the save, so a value whose row the grid lacks is not
    // carried over from the old record.
    EXPECT_TRUE(stored(QStringLiteral("830"), 56).isNull()) << "row 15 comes with V2.62";
}

TEST_F(Mmc830, AnAddressThatCannotBeCutRefusesTheWholeSave)
{
    useFile();
    putBytes(QStringLiteral("830"), {}, 0, {1, 2, 3, 4});
    ASSERT_NE(open(830), nullptr);
    put(2, 1, QStringLiteral("10.1.1.1"));
    // Row 2 is valid and row 3 lacks an octet. The save has to fail before anything is written, so
    // the old address in fields 0 to 3 stays as it was and field 4 stays Null.
    put(3, 1, QStringLiteral("10.1.1"));
    EXPECT_FALSE(save());
    EXPECT_EQ(fields(QStringLiteral("830"), 0, 3), bytes({1, 2, 3, 4}));
    EXPECT_TRUE(stored(QStringLiteral("830"), 4).isNull());
    // The sheet still counts as changed, so the edits are not mistaken for saved ones.
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_FALSE(messages().isEmpty());
}

// ---- MMC 831

TEST_F(Mmc830, CardNetworkSettingsListTheNetworkCards)
{
    useFile();
    placeCard(1, 0, 64);
    placeCard(0, 3, 78);
    placeCard(0, 7, 64);   // beyond slot 5
    // The version byte 20 is 1 * 16 + 4, shown as V1.4, and the port bytes 19 and 136 make 19 *
    // 256 + 136 = 5000.
    putBytes(QStringLiteral("831"), {{0, 0}, {1, 3}, {14, 1}, {15, 20}, {17, 1}, {22, 19}, {23, 136}}, 2, {10, 0, 0, 5});
    ASSERT_NE(open(831), nullptr);
    ASSERT_EQ(grid().rows(), 3);
    // Rows run by cabinet and slot, not in the order the cards were placed. Both numbers are shown
    // one higher than stored, so cabinet 0, slot 3 reads 1 and 4.
    EXPECT_EQ(rowTexts(1, 0, 10), (QStringList{"1", "4", "10.0.0.5", "", "", "10M Half", "V1.4", "DHCP", "", "5000", ""}));
    EXPECT_EQ(grid().cellBackColorAt(1, 10), 0xC0C0C0) << "card 78 has no codec";
    EXPECT_EQ(rowTexts(2, 0, 10), (QStringList{"2", "1", "", "", "", "Auto", "", "Static Address", "", "0", "G.711"}));
    put(1, 9, QStringLiteral("300"));
    put(2, 9, QString());
    ASSERT_TRUE(save());
    const QString card2 = QStringLiteral("cabinet_no = 1 AND slot_no = 0");
    // 300 is 1 * 256 + 44. The emptied port of the other card becomes 255 and 255, unlike the
    // signalling port of 830, which becomes 0 and 0.
    EXPECT_EQ(fields(QStringLiteral("831"), 22, 23, QStringLiteral("cabinet_no = 0 AND slot_no = 3")), bytes({1, 44}));
    EXPECT_EQ(fields(QStringLiteral("831"), 22, 23, card2), bytes({255, 255}));
    EXPECT_EQ(stored(QStringLiteral("831"), 15, QStringLiteral("slot_no = 3")), 20);
    EXPECT_EQ(stored(QStringLiteral("831"), 16, card2), 0);
    reopenFile();
    ASSERT_NE(open(831), nullptr);
    EXPECT_EQ(cell(1, 6), QStringLiteral("V1.4"));
    EXPECT_EQ(cell(2, 9), QStringLiteral("65535")) << "255 and 255 are a number";
}

TEST_F(Mmc830, ACardVersionStoresMajorAndMinor)
{
    useFile();
    placeCard(0, 1, 93);
    ASSERT_NE(open(831), nullptr);
    ASSERT_EQ(grid().rows(), 2);
    // The major number goes in the high four bits: V3.2 is 3 * 16 + 2 = 50. V2.15 gives 33, which
    // is 2 * 16 + 1. V0.0 is a real 0, while an empty text is stored as Null.
    for (const auto& [text, stored] : std::vector<std::pair<QString, QVariant>>{
             {"V3.2", 50}, {"V2.15", 33}, {"V0.0", 0}, {"", QVariant()}}) {
        put(1, 6, text);
        ASSERT_TRUE(save()) << text.toStdString();
        // The loop variable stored hides the fixture's function of that name, so the call needs
        // its class name in front.
        EXPECT_EQ(SheetHarness::stored(QStringLiteral("831"), 15).isNull(), stored.isNull()) << text.toStdString();
        if (!stored.isNull()) {
            EXPECT_EQ(SheetHarness::stored(QStringLiteral("831"), 15), stored) << text.toStdString();
        }
    }
    put(1, 6, QStringLiteral("V3"));
    EXPECT_FALSE(save()) << "no dot";
    EXPECT_EQ(fields(QStringLiteral("831"), 0, 1), bytes({0, 1}));
    EXPECT_TRUE(type(1, 9, QStringLiteral("65535")));
    // The limit here is 65535, one more than the signalling port of 830 allows.
    EXPECT_FALSE(type(1, 9, QStringLiteral("65536")));
}

} // namespace
} // namespace q40::test
