/*
 * Puts card 67 in a slot and numbers two of its ports, then leaves a card-port record for 120
 * alone.
 */
#include "mmc740_fixture.h"

namespace q40::test {

void Mmc740Sheets::addCardPorts()
{
    execute(QStringLiteral("UPDATE 806 SET card_id = 67 WHERE cabinet_no = 0 AND slot_no = 5"));
    addStation(120, 59, "3001", "4001");
    addStation(121, 59, "3002", "4002");
    execute(QStringLiteral("DELETE FROM 8061 WHERE port_no = 120 OR port_no = 121"));
    putRecord("8061", {{0, 120}, {1, 59}, {2, 0}, {3, 5}, {4, 0}});
}

} // namespace q40::test
