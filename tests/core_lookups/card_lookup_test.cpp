/*
 * Checks the way from a port to the card in its slot, and from a card number to its name, on
 * writable database copies that the tests reshape with SQL. A port lookup can end in a card
 * number, in 255 for an empty slot, in -1 where no card can be found, or in a DbError for a Null
 * card. The same lookups are repeated inside a CardLookupScope, which must give equal answers from
 * tables read once.
 */
#include "lookup_fixture.h"
#include "core/card_lookup.h"
#include "platform/db/db_error.h"

namespace q40::test {
namespace {

class Cards : public LookupFixture {
protected:
    void placeCard(int cabinet, int slot, const QVariant& card)
    {
        // This changes an existing row and adds none: for a slot without a row in 806 it does
        // nothing.
        config().execute(QStringLiteral("UPDATE 806 SET card_id = ? WHERE cabinet_no = ? and slot_no = ?"), {card, cabinet, slot});
    }
};

TEST_F(Cards, NameOfTheFirstApplicableRow)
{
    EXPECT_EQ(GetCardName(48), QStringLiteral("16SLI"));
    EXPECT_EQ(GetCardName(250), QString());
    reference().execute(QStringLiteral("INSERT INTO card_define (card_id, Name, country) VALUES (250, 'FOR FIVE', ?)"),
                        {onlyCountry(5)});
    // This row has no country string and still applies. It comes second, so country 1 skips the
    // row before it and gets "GENERAL", while country 5 stops at "FOR FIVE".
    reference().execute(QStringLiteral("INSERT INTO card_define (card_id, Name) VALUES (250, 'GENERAL')"));
    EXPECT_EQ(GetCardName(250), QStringLiteral("GENERAL"));
    gCountryId = 5;
    EXPECT_EQ(GetCardName(250), QStringLiteral("FOR FIVE"));
}

TEST_F(Cards, CardOfPort)
{
    // Cabinet 1 slot 3 holds ports 208..231.
    EXPECT_EQ(GetCardOfPort(210), 255);  // the template's empty slot
    placeCard(1, 3, 72);
    EXPECT_EQ(GetCardOfPort(210), 72);
    // Without its row the slot gives -1, whereas a row marked empty gave 255 above.
    config().execute(QStringLiteral("DELETE * FROM 806 WHERE cabinet_no = 1 and slot_no = 3"));
    EXPECT_EQ(GetCardOfPort(210), -1);
    // Ports of the virtual cabinet and of the feature block have no card.
    EXPECT_EQ(GetCardOfPort(250), -1);
    EXPECT_EQ(GetCardOfPort(504), -1);
    EXPECT_EQ(GetCardOfPort(5000), -1);
}

TEST_F(Cards, SlotSixHasNoCardEvenWithARow)
{
    // Slot 3 ends at port 231, so port 233 belongs to slot 4 and moves to slot 6 with this update.
    reference().execute(QStringLiteral("UPDATE port_info SET slot = 6 WHERE cabinet = 1 and slot = 4"));
    placeCard(1, 6, 72);
    EXPECT_EQ(GetCardOfPort(233), -1);
}

TEST_F(Cards, ANullCardReachesTheCaller)
{
    placeCard(0, 0, QVariant());
    EXPECT_THROW(GetCardOfPort(3), db::DbError);
}

TEST_F(Cards, InsideALookupScopeTheTablesAreReadOnceAndGiveTheSameAnswers)
{
    placeCard(1, 3, 72);
    placeCard(0, 1, 48);
    std::vector<int> outside;
    for (int port = 0; port < 520; ++port)
        outside.push_back(GetCardOfPort(port));
    {
        const CardLookupScope sheet;
        for (int port = 0; port < 520; ++port)
            EXPECT_EQ(GetCardOfPort(port), outside[size_t(port)]) << "port " << port;
        // Read once: a change made while the scope lives is not seen inside it.
        placeCard(1, 3, 80);
        EXPECT_EQ(GetCardOfPort(210), 72);
    }
    EXPECT_EQ(GetCardOfPort(210), 80) << "the next sheet reads the tables again";
    {
        const CardLookupScope sheet;
        // The Null is written after the scope was opened and is still seen, so the tables are read
        // at the first lookup and not when the scope is constructed.
        placeCard(0, 0, QVariant());
        EXPECT_THROW(GetCardOfPort(3), db::DbError) << "a Null card still reaches the caller";
    }
}

} // namespace
} // namespace q40::test
