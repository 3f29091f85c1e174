#pragma once
#include <QString>

// The card lookups: the name of a card type (reference table card_define) and the card that
// holds a port (table 806 over the port ranges of port_info). Their definitions come with the
// core's card lookup module.
namespace q40 {

// The card_id of the card that holds the port; -1 when the port lies in no applicable range of
// cabinet 0 or 1, slots 0 to 5, or its slot has no row in table 806.
int GetCardOfPort(int port);

} // namespace q40
