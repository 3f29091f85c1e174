#pragma once
#include "common/sheet_editing.h"

namespace q40::test {

// The system option, log and maintenance sheets as a user drives them.
class Mmc860 : public SheetEditing {
protected:
    static QVariant only(const QString& table, int field) { return stored(table, field); }
};

} // namespace q40::test
