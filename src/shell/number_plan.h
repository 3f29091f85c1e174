#pragma once

// The rows a new configuration file gets for its country, system and database version, on
// gDbConfig (the new file) with gCountryId, gSystemIndex and gDbVersion already set. Database
// errors reach the caller, which abandons the new file.
namespace q40 {

// Table 724: one row per port of every applicable port range, and per applicable feature number
// (item_info of MMC 724, ids 0 to 200) of the feature block (Device 208); no station numbers yet.
void Init_NumberPlan();

// Table 857: the default card of every virtual slot that has no row (gVcDefaultCard); table
// 8061: every port of the applicable virtual-cabinet ranges that it lacks; then the ports of
// every place, in 724 and 8061, the device of the place's card.
void Init_VirtualCabinet();

} // namespace q40
