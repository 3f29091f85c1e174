#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/600/editing_rules_600.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmc/600/member_list.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include <QHash>
#include <vector>

// MMC 615: member groups, one column per group (group c - 1), the option in row 1 and one member
// place per row from row 30. Table 615 holds per group a header record (seq_no 0) and records of
// 32 places each (the record of seq_no 7 holds 16); a save rewrites the whole table inside the
// save's transaction.
//
// The records are sized by the last filled place, so a member standing alone in place 40 is kept,
// and the fill shows every place of those records that the sheet has a row for. The table is not
// divided by tenant while the cells show one tenant's station numbers: a place whose port has no
// number in that tenant shows empty and keeps its port when saved, and so do the places beyond
// the sheet's last row.
namespace q40 {

namespace {

constexpr int kOptionRow = 1;
constexpr int kFirstPlaceRow = g600::kFirstMemberRow;
constexpr int kPlacesPerRecord = 32;
constexpr int kLastRecord = 7;
constexpr int kPlacesOfLastRecord = 16;
constexpr int kMaxPlaces = kLastRecord * kPlacesPerRecord + kPlacesOfLastRecord;   // 240
constexpr int kOptionLabelText = 8325;
enum Field { GroupField = F615::group_no,
             SeqField = F615::seq_no,
             OptionField = F615::option,
             CountField = F615::member_count,
             FirstPlaceField = F615::member1 };

int placesOfRecord(int seq) { return seq == kLastRecord ? kPlacesOfLastRecord : kPlacesPerRecord; }
int groupOfColumn(int col) { return col - 1; }

RecordKeys keyOf(int group, int seq)
{
    return {{QStringLiteral("group_no"), group}, {QStringLiteral("seq_no"), seq}};
}

void fillGroup(MmcContext& context, db::Recordset& table, int col)
{
    GridModel& grid = context.grid();
    const int group = groupOfColumn(col);
    const QString firstOption = g600::ListText(context, 0);
    if (!FindKeyedRecord(table, keyOf(group, 0))) {
        grid.setTextMatrix(kOptionRow, col, firstOption);
        for (int row = kOptionRow + 1; row < grid.rows(); ++row)
            grid.setTextMatrix(row, col, QString());
        return;
    }
    grid.setTextMatrix(kOptionRow, col, g600::OptionShown(context, table.field(OptionField), 0, firstOption));
    int row = kFirstPlaceRow;
    for (int seq = 0; seq <= kLastRecord && row < grid.rows(); ++seq) {
        const bool found = FindKeyedRecord(table, keyOf(group, seq));
        for (int i = 0; i < placesOfRecord(seq) && row < grid.rows(); ++i, ++row)
            grid.setTextMatrix(row, col, found ? StationCellText(table.field(FirstPlaceField + i), context.tenant) : QString());
    }
}

void fillMemberGroups(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setTextMatrix(kOptionRow, 0, LoadTitleString(kOptionLabelText));
    for (int row = kFirstPlaceRow; row < grid.rows(); ++row)
        grid.setTextMatrix(row, 0, g600::MemberLabel(row - kFirstPlaceRow + 1));
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col)
        fillGroup(context, table, col);
    g600::HideRows(grid, kOptionRow + 1, kFirstPlaceRow - 1);
}

// The ports of every group's places 1 to 240 as the table holds them (-1 empty).
QHash<int, std::vector<int>> storedPlaces(db::Recordset& table)
{
    QHash<int, std::vector<int>> places;
    if (table.recordCount() == 0)
        return places;
    for (table.moveFirst(); !table.eof(); table.moveNext()) {
        const int seq = table.field(SeqField).toInt();
        if (seq < 0 || seq > kLastRecord)
            continue;
        std::vector<int>& ports = places[table.field(GroupField).toInt()];
        ports.resize(kMaxPlaces, -1);
        for (int i = 0; i < placesOfRecord(seq); ++i) {
            const QVariant port = table.field(FirstPlaceField + i);
            if (!g600::IsWordNotSet(port))
                ports[seq * kPlacesPerRecord + i] = port.toInt();
        }
    }
    return places;
}

// The ports of a column's places: a typed station number gives its port (-1 when the tenant has
// no such number, a filled place all the same); an empty place keeps a stored port that the
// tenant cannot show, and a place with no row on the sheet keeps what it holds.
struct ColumnPlaces {
    std::vector<int> ports = std::vector<int>(kMaxPlaces, -1);
    int filled = 0;   // places that hold something
    int last = 0;     // the last of them, 1 to 240; 0 when none
};

ColumnPlaces placesOfColumn(const MmcContext& context, int col, const std::vector<int>& stored)
{
    const GridModel& grid = context.grid();
    ColumnPlaces result;
    for (int place = 1; place <= kMaxPlaces; ++place) {
        const int row = kFirstPlaceRow + place - 1;
        const int old = stored.empty() ? -1 : stored[place - 1];
        const QString text = row < grid.rows() ? grid.textMatrix(row, col).trimmed() : QString();
        bool filled = !text.isEmpty();
        int port = filled ? StationCellPort(text, context.tenant) : -1;
        if (!filled && old != -1 && (row >= grid.rows() || GetNumberOfPort(old, context.tenant).isEmpty())) {
            port = old;
            filled = true;
        }
        result.ports[place - 1] = port;
        if (filled) {
            ++result.filled;
            result.last = place;
        }
    }
    return result;
}

bool saveMemberGroups(MmcContext& context)
{
    const GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const QHash<int, std::vector<int>> stored = storedPlaces(table);
    gDbConfig->execute(QStringLiteral("DELETE * FROM 615"));
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 615"));
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        const int group = groupOfColumn(col);
        const ColumnPlaces places = placesOfColumn(context, col, stored.value(group));
        const int option = g600::OptionStored(context, grid.textMatrix(kOptionRow, col), 0);
        const int lastSeq = places.last == 0 ? 0 : (places.last - 1) / kPlacesPerRecord;
        for (int seq = 0; seq <= lastSeq; ++seq) {
            records->addNew();
            records->setField(GroupField, group);
            records->setField(SeqField, seq);
            records->setField(OptionField, option);
            records->setField(CountField, places.filled);
            for (int i = 0; i < kPlacesPerRecord; ++i) {
                const bool inRecord = i < placesOfRecord(seq);
                records->setField(FirstPlaceField + i, inRecord ? places.ports[seq * kPlacesPerRecord + i] : QVariant());
            }
            records->update();
        }
    }
    return true;
}

} // namespace

void RegisterMemberGroupSheet()
{
    RegisterMmc(615, {.fill = fillMemberGroups, .save = saveMemberGroups, .printKeysAreColumns = true, .printKeyIndex = 0, .rules = RulesOf615()});
}

} // namespace q40
