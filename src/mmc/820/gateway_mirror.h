#pragma once
#include "data/field_positions.h"
#include "platform/db/recordset.h"

// Tables 834 and 837 hold seven values in common: the gateway's two names, its codec, two
// 16-bit numbers, a number and the keep-alive choice. Each sheet's save copies them into the
// other table, so both sheets always show the same values.
namespace q40::net830 {

// Copies the shared values of a 834 record (pending or stored) into the record of item 0 of
// table 837, adding it when the table has none. The names go in one character code a field,
// padded with spaces and cut to their runs (14 and 18 fields).
void CopyGatewayTo837(const db::Recordset& record834);
// Copies the shared values of an item-0 record of table 837 into the first record of table 834,
// adding it when the table has none; the names are the characters of their runs, spaces kept,
// except that a name of 834 that differs from its run only by the run's filling blanks stays.
void CopyNetworkItemsTo834(const db::Recordset& item0);

constexpr int kNameRun = 14;         // 837 fields 2-15: 834 field 0
constexpr int kDomainRun = 18;       // 837 fields 20-37: 834 field 7
constexpr int kNameField837 = F837::field2;
constexpr int kDomainField837 = F837::field20;

} // namespace q40::net830
