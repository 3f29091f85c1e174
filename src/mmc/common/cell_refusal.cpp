/*
 * Names a grid cell for the user and ends a save by throwing SaveRefusal; the other refusals go
 * through RefuseCell.
 */
#include "mmc/common/cell_refusal.h"
#include "core/conversions.h"
#include "core/lang.h"
#include "platform/vb/runtime.h"
#include "sheet/save_refusal.h"
#include <QStringList>

namespace q40 {

QString CellName(const GridModel& grid, int row, int col)
{
    QStringList rowLabel;
    for (int c = 0; c < grid.fixedCols(); ++c) {
        const QString text = vb::Trim(grid.textMatrix(row, c));
        if (!text.isEmpty())
            rowLabel << text;
    }
    const QString title = grid.fixedRows() > 0 ? vb::Trim(grid.textMatrix(grid.fixedRows() - 1, col)) : QString();
    return LoadTitleString(CellRefusalText::CellOfRow).arg(rowLabel.join(QLatin1Char(' ')), title);
}

void RefuseCell(const QString& cellName, const QString& reason)
{
    // The two-argument arg fills both places in one pass, so a "%2" inside the cell name stays
    // plain text.
    throw SaveRefusal(LoadTitleString(CellRefusalText::Refused).arg(cellName, reason));
}

void RefuseTextNotInList(const QString& cellName, const QString& text)
{
    RefuseCell(cellName, LoadTitleString(CellRefusalText::NotInList).arg(text));
}

int UnsignedWordOrRefuse(long long value, const QString& cellName)
{
    // Checked before the narrowing cast: 40000 passes and is stored as 40000 - 65536 = -25536,
    // while -1 and 65536 are refused.
    if (value < 0 || value > 65535)
        RefuseCell(cellName, LoadTitleString(CellRefusalText::NotAWord).arg(value));
    return ToSigned16(static_cast<std::int32_t>(value));
}

} // namespace q40
