#pragma once

namespace q40 {

// Reads the system options of table 860 of the configuration in hand into gOptOn5, gOptOn33,
// gOptOn34, gOptOn39 and gOptLimit25 (core/globals.h): when a file is opened, when the system
// goes on-line and after a download. A configuration without a record of them gives the
// defaults of its version; a database error leaves the flags set so far with their new values.
void GetSystemOptions();

} // namespace q40
