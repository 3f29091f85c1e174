/*
 * Moves a list of stations between one grid column and a run of consecutive record fields, where
 * place k stands in row firstRow + k - 1 and is read from field firstField + k - 1.
 */
#include "mmc/600/member_list.h"
#include "core/lang.h"
#include "mmc/600/group_cells.h"
#include "mmc/common/sheet_cells.h"

namespace q40::g600 {

namespace {
constexpr int kMemberLabelText = 8004;
}

void WriteMemberLabels(GridModel& grid, const MemberList& list, const std::function<QString(int k)>& label)
{
    for (int k = 1; k <= list.count; ++k) {
        const int row = list.firstRow + k - 1;
        if (row < grid.rows())
            grid.setTextMatrix(row, 0, label(k));
    }
}

QString MemberLabel(int k)
{
    return LoadTitleString(kMemberLabelText) + QLatin1Char(' ') + QString::number(k);
}

void FillMembers(GridModel& grid, int col, const db::Recordset* record, const MemberList& list, int tenant)
{
    for (int k = 1; k <= list.count; ++k) {
        const int row = list.firstRow + k - 1;
        if (row >= grid.rows())
            break;
        grid.setTextMatrix(row, col, record ? StationCellText(record->field(list.firstField + k - 1), tenant) : QString());
    }
}

// Closes gaps while saving: with four places holding "201", "", "203" and "", the first two fields
// get the ports of 201 and 203 and the other two get -1.
void SaveMembers(const GridModel& grid, int col, db::Recordset& record, const MemberList& list, int tenant)
{
    int next = list.firstField;
    const int end = list.firstField + list.count;
    const int lastRow = std::min(grid.rows() - 1, list.firstRow + list.count - 1);
    for (int row = list.firstRow; row <= lastRow; ++row) {
        const QString text = grid.textMatrix(row, col).trimmed();
        if (text.isEmpty())
            continue;
        record.setField(next++, StationCellPort(text, tenant));
    }
    // Clearing the remaining fields keeps members removed on the sheet from surviving in the
    // record.
    for (; next < end; ++next)
        record.setField(next, -1);
}

} // namespace q40::g600
