#pragma once
#include "common/sheet_cases.h"

namespace q40::test {

// The sheets of MMC 500-599 in a new file, driven as a user does.
class Mmc500Sheets : public SheetCases {};

} // namespace q40::test
