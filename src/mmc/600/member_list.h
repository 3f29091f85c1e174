#pragma once
#include "platform/db/recordset.h"
#include "platform/grid/grid_model.h"
#include <QString>
#include <functional>

// The member lists of the group sheets (MMC 601, 603, 604, 605): one column per record, member k
// in row firstRow + k - 1 and in field firstField + k - 1, each a station cell of the sheet's
// tenant. A save packs the list: the members close up in sheet order and the fields after the
// last one are set to -1.
namespace q40::g600 {

constexpr int kFirstMemberRow = 30;

struct MemberList {
    int firstRow = kFirstMemberRow;
    int firstField = 0;
    int count = 0;        // members the record holds
};

// Column 0 of the member rows: label(k) for member k.
void WriteMemberLabels(GridModel& grid, const MemberList& list, const std::function<QString(int k)>& label);
// "<text 8004> k": the member label of MMC 601, 603 and 615.
QString MemberLabel(int k);

// Fills the member rows of column `col` from the record (blank without one).
void FillMembers(GridModel& grid, int col, const db::Recordset* record, const MemberList& list, int tenant);
// Writes the members of column `col` into the record, packed. A text that is no station number of
// the tenant keeps its place in the order as -1.
void SaveMembers(const GridModel& grid, int col, db::Recordset& record, const MemberList& list, int tenant);

} // namespace q40::g600
