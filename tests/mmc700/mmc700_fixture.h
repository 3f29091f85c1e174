#pragma once
#include "common/sheet_cases.h"

namespace q40::test {

// The class-of-service, code and routing sheets (MMC 700-719) in a new file, driven as a user
// does.
class Mmc700Sheets : public SheetCases {
protected:
    // The texts of column `col` from the first data row on, `count` rows.
    QStringList column(int col, int count) const
    {
        QStringList texts;
        for (int row = grid().fixedRows(); row < grid().fixedRows() + count && row < grid().rows(); ++row)
            texts << cell(row, col);
        return texts;
    }
};

} // namespace q40::test
