// MMC 424, 429 and 431: a row per card, cabinet and slot shown from 1, tables rewritten.
#include "trunk_fixture.h"

namespace q40::test {
namespace {

class CardSheetTest : public TrunkSheetTest {
protected:
    // Cards of every kind the sheets may list, in slots 0-6 of two cabinets.
    static void placeDigitalTrunkCards()
    {
        const int cards[][3] = {{1, 0, 50}, {0, 2, 47}, {0, 4, 48}, {0, 5, 51}, {0, 6, 47}, {1, 1, 49}};
        for (const auto& c : cards)
            placeCard(c[0], c[1], c[2]);
    }
};

struct CardCase {
    int mmc;
    int country;
    std::vector<QStringList> rows;   // cabinet, slot, card name, option
};
void PrintTo(const CardCase& c, std::ostream* os) { *os << "MMC " << c.mmc << " country " << c.country; }

class CardSheets : public CardSheetTest, public ::testing::WithParamInterface<CardCase> {};

// The cards of the country's kinds below slot 6, by cabinet and slot; an unchanged save writes
// every row, a card without a record with code 0; a card that has left the layout loses its record.
TEST_P(CardSheets, ListTheCardsOfTheCountry)
{
    const CardCase c = GetParam();
    useFile({.country = c.country});
    placeDigitalTrunkCards();
    const QString table = QString::number(c.mmc);
    putRecord(table, {{0, 0}, {1, 2}, {2, 2}});
    putRecord(table, {{0, 0}, {1, 3}, {2, 1}});   // no card there
    ASSERT_NE(open(c.mmc), nullptr);
    std::vector<QStringList> shown;
    for (int row = grid().fixedRows(); row < grid().rows(); ++row)
        shown.push_back(rowTexts(row, 0, 3));
    EXPECT_EQ(shown, c.rows);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(table), int(c.rows.size()));
    EXPECT_EQ(stored(table, 2, QStringLiteral("cabinet_no = 0 AND slot_no = 2")).toInt(), 2);
    EXPECT_EQ(recordCount(table, QStringLiteral("cabinet_no = 0 AND slot_no = 3")), 0);
    EXPECT_EQ(recordCount(table, QStringLiteral("cabinet_no = 1")), 1);
    EXPECT_EQ(stored(table, 2, QStringLiteral("cabinet_no = 1")).toInt(), 0) << "a card without a record: code 0";
}

INSTANTIATE_TEST_SUITE_P(
    Mmc429And431, CardSheets,
    ::testing::Values(CardCase{429, 1, {{"1", "3", "4BRI", "HDB3"}, {"1", "5", "16SLI", "AMI"}, {"2", "2", "16DLI", "AMI"}}},
                      CardCase{429, 2, {{"1", "3", "4BRI", "HDB3"}, {"1", "6", "24DLI", "AMI"}, {"2", "1", "24SLI", "AMI"}}},
                      CardCase{431, 1, {{"1", "3", "4BRI", "LOOP TIMED"}, {"1", "5", "16SLI", "INTERNAL"}, {"2", "2", "16DLI", "INTERNAL"}}}),
    [](const ::testing::TestParamInfo<CardCase>& info) {
        return "Mmc" + std::to_string(info.param.mmc) + "Country" + std::to_string(info.param.country);
    });

// MMC 424 lists the cards its table holds and shows them as the save keeps them: an unchanged
// save keeps the table, the other text takes a card off. A record of an empty slot has no name.
TEST_F(CardSheetTest, Mmc424KeepsWhatItShows)
{
    useFile();
    placeDigitalTrunkCards();
    putRecord(QStringLiteral("424"), {{0, 0}, {1, 2}});
    putRecord(QStringLiteral("424"), {{0, 1}, {1, 7}});
    putRecord(QStringLiteral("424"), {{0, 1}, {1, 0}});
    ASSERT_NE(open(424), nullptr);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 3);
    const int first = grid().fixedRows();
    EXPECT_EQ(rowTexts(first, 0, 3), (QStringList{"1", "3", "4BRI", "ENABLED"}));
    EXPECT_EQ(rowTexts(first + 1, 0, 3), (QStringList{"2", "8", "", "ENABLED"}));
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("424")), 3) << "an unchanged save keeps the table";
    ASSERT_TRUE(choose(first + 2, 3, QStringLiteral("DISABLED")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("424")), 2);
    EXPECT_EQ(recordCount(QStringLiteral("424"), QStringLiteral("cabinet_no = 1 AND slot_no = 0")), 0);
}

} // namespace
} // namespace q40::test
