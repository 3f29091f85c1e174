#pragma once

// The rows a new configuration file gets from the MMCs' descriptions (MmcProcs::newFile), on
// gDbConfig (the new file) with gCountryId, gSystemIndex and gDbVersion already set. Database
// errors reach the caller, which abandons the new file.
namespace q40 {

// Runs the new-file step of every description that has one, in the order of the MMC numbers.
// Stops the program when no description is registered.
void Init_DescribedTables();

} // namespace q40
