#pragma once
#include "platform/grid/grid_model.h"
#include "sheet/card_slots.h"

// The port list of the card sheet (MMC 806): the second grid grdToll lists the ports of one
// card, one row per port: column 0 the port number, column 1 its position on the card from 1,
// column 2 the name of its device.
namespace q40 {

// Lists the ports of `card` in the slot of the cabinet: as many as the card has and the slot's
// range holds, from the first port of the range. Device 19 shows as device 6 unless the card is
// of type 72; the ports of an absent module of the module card show no device. A slot without
// ports, or no card, leaves the list empty. Database errors and ports outside gPortDevice reach
// the caller, with the rows listed so far.
void ShowCardPorts(GridModel& toll, int cabinet, int slot, const std::optional<CardType>& card);

// The same for the card named in a row of the card column: no list for an empty name or the
// no-card text (language text 10000), nor for a name card_define does not hold.
void RefreshCardPortGrid(GridModel& toll, int cabinet, int slot, const QString& cardName);

} // namespace q40
