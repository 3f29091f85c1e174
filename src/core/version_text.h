#pragma once
#include <QString>

namespace q40 {

// A version kept as version x 100, shown as a.bb: 411 gives "4.11", 100 gives "1.00". A number
// below 0, which no version is, is shown as it is held (-1 gives "-1").
QString VersionText(int version);

// The program's version line of the splash and the About box: "V4.11 2007.08.10".
QString ProgramVersionLine();

} // namespace q40
