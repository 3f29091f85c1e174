#pragma once
#include "common/sheet_cases.h"

namespace q40::test {

// The sheets of MMC 740-799, driven as a user does. Each test makes its file (useFile), at the
// version its case needs.
class Mmc740Sheets : public SheetCaseTest {
protected:
    // Cards 67 at cabinet 1 slot 6 (ports 120-135): ports 120 and 121 numbered 3001 and 3002,
    // 120 with a card-port record, 121 without one.
    void addCardPorts();
};

} // namespace q40::test
