#pragma once
#include <QString>

// The card lookups: the name of a card type (reference table card_define) and the card that
// holds a port (table 806 over the port ranges of port_info). Database errors, and a Null name
// or card code in the row found, reach the caller.
namespace q40 {

// The name of the first applicable card_define row of the code; empty when none applies.
QString GetCardName(int cardId);

// The card_id of the card that holds the port; -1 when the port lies in no applicable range of
// cabinet 0 or 1, slots 0 to 5, or its slot has no row in table 806.
int GetCardOfPort(int port);

// Whether the port sheets of a country leave out the ports of a card type: cards 50 and 51 in
// country 1, cards 48 and 49 in every other. The card sheet offers no such card in that country
// (its card_define rows), and a port sheet says which ports it left out of a file that holds one.
bool IsCardLeftOutInCountry(int cardId, int countryId);

// While one of these lives (a sheet being laid out and filled, a list of ports being built),
// GetCardOfPort reads port_info and table 806 once and answers every port from what it read;
// outside, every call reads them afresh. Scopes nest.
class CardLookupScope {
public:
    CardLookupScope();
    ~CardLookupScope();
    CardLookupScope(const CardLookupScope&) = delete;
    CardLookupScope& operator=(const CardLookupScope&) = delete;
};

} // namespace q40
