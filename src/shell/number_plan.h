#pragma once

// The rows a new configuration file gets for its country, system and database version, on
// gDbConfig (the new file) with gCountryId, gSystemIndex and gDbVersion already set. Database
// errors reach the caller, which abandons the new file.
namespace q40 {

// Table 724: one row per port of every applicable port range, and per applicable feature number
// (item_info of MMC 724, ids 0 to 200) of the feature block (Device 208); no station numbers yet.
void Init_NumberPlan();

} // namespace q40
