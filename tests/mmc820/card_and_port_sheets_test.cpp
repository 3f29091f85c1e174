// MMC 821, 822, 826 and 828: the sheets whose rows follow the cards and the virtual ports.
#include "mmc820_fixture.h"

namespace q40::test {
namespace {

// Checks sheets whose contents depend on the cards in table 806 or on the ports that have a
// number. The tests set up cards or stations, open the sheet, and compare the grid; several then
// edit, save and read the tables back. Cabinets and slots are stored from 0 and shown from 1. The
// PortTypes tests share two ports and follow a type from table 822 to the device numbers in 724
// and 8061.
TEST_F(Mmc820, CardOptionsListTheCardsOfTheirKindsOnly)
{
    useFile();
    placeCard(0, 2, 18);
    placeCard(1, 0, 50);
    placeCard(0, 6, 48);   // a kind of the list, but beyond slot 5
    // Cabinet 0, slot 2 holds code 1, shown as "10M Half" in the row "1", "3". The card in cabinet
    // 1 has no record and shows "Auto".
    putRecord(QStringLiteral("821"), {{0, 0}, {1, 2}, {2, 1}});
    ASSERT_NE(open(821), nullptr);
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(rowTexts(1, 0, 2), (QStringList{"1", "3", "10M Half"}));
    EXPECT_EQ(rowTexts(2, 0, 2), (QStringList{"2", "1", "Auto"}));
    put(2, 2, QString());
    ASSERT_TRUE(save());
    // The second card had no record before; the save creates one.
    EXPECT_EQ(recordCount(QStringLiteral("821")), 2);
    EXPECT_EQ(stored(QStringLiteral("821"), 2, QStringLiteral("cabinet_no = 1 AND slot_no = 0")), 0) << "emptied: 0";
}

class PortTypes : public Mmc820 {
protected:
    // Port 241 has a number in both tenants, port 243 in the first only. Port 241 has an 8061
    // record but no type in 822; port 243 has type 3 in 822. The tests below rely on these
    // differences.
    void SetUp() override
    {
        Mmc820::SetUp();
        useFile();
        addStation(241, 5, QStringLiteral("3001"), QStringLiteral("4001"));
        addStation(243, 5, QStringLiteral("3003"));
        putRecord(QStringLiteral("8061"), {{0, 241}, {1, 5}});
        putRecord(QStringLiteral("822"), {{0, 243}, {1, 3}});
    }
    static QVariant planDevice(int port) { return stored(QStringLiteral("724"), 1, QStringLiteral("port_no = ?"), {port}); }
};

TEST_F(PortTypes, ListThePortsWithANumberInTheTenant)
{
    ASSERT_NE(open(822), nullptr);
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(rowTexts(1, 0, 3), (QStringList{"241", "5", "3001", "Standard"})) << "no record: type 0, device 5";
    EXPECT_EQ(rowTexts(2, 0, 3), (QStringList{"243", "25", "3003", "Data"}));
    // The selector counts from 0, so index 1 is tenant 2. The list is rebuilt for it, and row 1
    // now shows 4001.
    selectTenant(1);
    ASSERT_EQ(grid().rows(), 2) << "port 243 has no number in tenant 2";
    EXPECT_EQ(rowTexts(1, 0, 2), (QStringList{"241", "5", "4001"}));
}

TEST_F(PortTypes, ATypeSetsTheDeviceOfThePortInBothTables)
{
    ASSERT_NE(open(822), nullptr);
    // Type 6 belongs to device 50. The save has to carry that to 724 and 8061 as well as storing
    // the type, and the device column must show it afterwards.
    ASSERT_TRUE(choose(1, 3, QStringLiteral("Soft Phone")));   // type 6
    // An emptied type is stored as 0, whose device is 5, so port 243 leaves device 25 of its
    // former type 3.
    put(2, 3, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("822"), 1, QStringLiteral("port_no = ?"), {241}), 6);
    EXPECT_EQ(planDevice(241), 50);
    EXPECT_EQ(stored(QStringLiteral("8061"), 1, QStringLiteral("port_no = ?"), {241}), 50);
    EXPECT_EQ(cell(1, 1), QStringLiteral("50"));
    EXPECT_EQ(stored(QStringLiteral("822"), 1, QStringLiteral("port_no = ?"), {243}), 0) << "an empty type";
    EXPECT_EQ(planDevice(243), 5);
}

TEST_F(PortTypes, APortMissingFromTheNumberPlanLeavesItAlone)
{
    ASSERT_NE(open(822), nullptr);
    // Deleted after opening, so the grid still holds the row when the save finds no record in 724.
    // The save must not insert one, yet must still store type 9 in 822.
    execute(QStringLiteral("DELETE FROM 724 WHERE port_no = 243"));
    ASSERT_TRUE(choose(2, 3, QStringLiteral("Voice Mail")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("724"), QStringLiteral("port_no = 243")), 0);
    EXPECT_EQ(stored(QStringLiteral("822"), 1, QStringLiteral("port_no = ?"), {243}), 9);
}

TEST_F(PortTypes, ATypeBeyondTheDeviceTableShowsAsNotSet)
{
    // Type 20 has no device in the table, so the row falls back to the text and device of type 0.
    // The sheet stays usable, as the Save button shows.
    execute(QStringLiteral("UPDATE 822 SET PORT_TYPE = 20 WHERE port_no = 243"));
    ASSERT_NE(open(822), nullptr);
    EXPECT_EQ(rowTexts(2, 0, 3), (QStringList{"243", "5", "3003", "Standard"}));
    EXPECT_TRUE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
}

// MMC 826 is shown while a card that serves it is in slots 0-5: cards 48 and 49 in country 1,
// 50 and 51 elsewhere.
struct EntrySheet {
    int country;
    int card;
    // Whether the sheet has rows below its heading.
    bool filled;
};
class CardEntries : public Mmc820, public ::testing::WithParamInterface<EntrySheet> {};

TEST_P(CardEntries, AreShownWhileAServingCardIsIn)
{
    const EntrySheet c = GetParam();
    useFile({.country = c.country});
    placeCard(0, 3, c.card);
    ASSERT_NE(open(826), nullptr);
    // The heading row is there in either case, so more than one row means that entries are shown.
    EXPECT_EQ(grid().rows() > 1, c.filled);
}

// Card 50 appears with both countries to show that the country alone decides its case. Card 69 is
// accepted in country 1 besides card 48.
INSTANTIATE_TEST_SUITE_P(Cards, CardEntries,
                         ::testing::Values(EntrySheet{1, 50, false}, EntrySheet{2, 50, true}, EntrySheet{1, 48, true},
                                           EntrySheet{1, 69, true}));

TEST_F(Mmc820, CardEntriesShowCabinetAndSlotFromOne)
{
    useFile();
    // Without a serving card the sheet would have no entries to check; card 13 is one.
    placeCard(0, 1, 13);
    putRecord(QStringLiteral("826"), {{0, 1}, {1, 0}, {2, 4}});
    // Only the slot is 255 here, the cabinet is 1. Still both columns show "None", since one
    // without the other names no place.
    putRecord(QStringLiteral("826"), {{0, 2}, {1, 1}, {2, 255}});
    ASSERT_NE(open(826), nullptr);
    EXPECT_EQ(rowTexts(2, 1, 2), (QStringList{"1", "5"}));
    EXPECT_EQ(rowTexts(3, 1, 2), (QStringList{"None", "None"}));
    EXPECT_EQ(rowTexts(8, 1, 2), (QStringList{"3", "2"})) << "entry 7 without a record";
    // The two choices in row 1 depend on their order: "None" in the cabinet clears the slot, then
    // a slot brings back cabinet 1.
    ASSERT_TRUE(choose(1, 1, QStringLiteral("None")));
    EXPECT_EQ(cell(1, 2), QStringLiteral("None")) << "cabinet and slot are none together";
    ASSERT_TRUE(choose(1, 2, QStringLiteral("2")));
    EXPECT_EQ(cell(1, 1), QStringLiteral("1")) << "a slot with no cabinet takes cabinet 1";
    // Saving row 3 must replace the stored cabinet 1 with 255, so that both halves are none in the
    // table too.
    ASSERT_TRUE(choose(3, 2, QStringLiteral("None")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("826"), 2, QStringLiteral("entry_no = 0")), 1) << "\"2\" stores 1";
    EXPECT_EQ(stored(QStringLiteral("826"), 1, QStringLiteral("entry_no = 2")), 255) << "none stores 255";
    EXPECT_EQ(recordCount(QStringLiteral("826")), 20);
}

TEST_F(Mmc820, CardChoiceShowsTheRowsOfTheCabinetsWithAModemCard)
{
    useFile();
    placeCard(1, 6, 61);
    // choice3 belongs to row 4 and choice1 to row 2, one less than the row. The modem card in
    // cabinet 1 brings up row 4, while row 2 stays hidden.
    execute(QStringLiteral("UPDATE 828 SET choice3 = 1, choice1 = 255"));
    ASSERT_NE(open(828), nullptr);
    // Rows without a modem card stay in the grid with height 0, which keeps the row numbers fixed
    // and lets the save read them.
    for (int row = 1; row <= 4; ++row)
        EXPECT_EQ(grid().rowHeight(row) != 0, row == 4) << "row " << row;
    EXPECT_EQ(cell(4, 3), QStringLiteral("Enable"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("Disable")) << "255 is not set";
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("828"), 3), 1);
    // The 255 put in beforehand shows as "Disable", and the save turns it into 0 although the row
    // is hidden.
    EXPECT_EQ(stored(QStringLiteral("828"), 1), 0) << "hidden rows are saved as they show";
}

TEST_F(Mmc820, CardChoiceWithoutAModemCardIsEmpty)
{
    useFile();
    placeCard(0, 5, 60);   // not slot 6
    ASSERT_NE(open(828), nullptr);
    // Fixed rows are headings, so equal counts mean that no data row is left; Save is disabled to
    // match.
    EXPECT_EQ(grid().fixedRows(), grid().rows());
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
}

} // namespace
} // namespace q40::test
