/*
 * Shows station groups as grid columns and writes the columns back to their records. A fill lays
 * out the port header first, because keyOf derives each record's key from that row; a column then
 * takes its cells from the record found, or default texts when there is none. A save walks the
 * same columns and reverses the conversions. Both directions share fieldOfRow, kMemberList and the
 * version tests, so a change to one of these affects reading and writing together.
 */
#include "core/capacity.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "core/port_or_digits.h"
#include "data/field_positions.h"
#include "mmc/600/editing_rules_600.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmc/600/member_list.h"
#include "mmc/600/station_group_sheet.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include "mmc/600/reports_600.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_dispatch.h"

// MMC 601: the station groups of a tenant, one column per station-group port (the record's
// grp_no is the port less the station-group base), the settings in rows 2 to 10, 78 and 79 and
// up to 48 members from row 30.
namespace q40 {

namespace {

// Code below calculates with these positions: fieldOfRow subtracts 1 or adds 48, and two option
// bases are counted from TypeRow, so moving a row changes the field or list texts it uses.
enum Row {
    PortRow = 0,
    NameRow = 2,
    TypeRow = 3,
    RingModeRow = 4,
    RingTimeRow = 5,
    OverflowTimeRow = 6,
    DestinationRow = 7,
    WrapTimeRow = 8,
    QueueOptionRow = 9,
    AnnouncementRow = 10,
    FirstUnusedRow = 11,
    LastUnusedRow = 29,
    BusySkipRow = 78,
    QueueLimitRow = 79,
};
enum Field { DestinationField = F601::overflow_dest,
             FirstMemberField = F601::member1,
             NameField = F601::grp_name,
             WrapTimeField = F601::wrap_time,
             BusySkipField = F601::busy_skip,
             QueueLimitField = F601::queue_limit };
constexpr int kMembers = 48;
constexpr int kRowOptionBase = 20;    // rows 9, 10 and 78
constexpr int kNoLimitText = 30;      // the value-list text that stands for a queue limit of 9999
constexpr int kNoLimit = 9999;

const g600::MemberList kMemberList{g600::kFirstMemberRow, FirstMemberField, kMembers};

// Rows 78 and 79 and their fields exist from these database versions on.
bool hasBusySkip() { return gDbVersion > 259; }
// The two tests stay separate because the limit needs a later version: at 260 only row 78 is
// available, at 264 both rows are.
bool hasQueueLimit() { return gDbVersion > 263; }

// Rows 3 to 6 map to fields 2 to 5, and rows 9 and 10 to fields 57 and 58. Other rows give -1,
// which is no field, so a row added to the loops of fillGroup and saveGroup needs a case here too.
int fieldOfRow(int row)
{
    switch (row) {
    case TypeRow:
    case RingModeRow:
    case RingTimeRow:
    case OverflowTimeRow: return row - 1;
    case WrapTimeRow: return WrapTimeField;
    case QueueOptionRow:
    case AnnouncementRow: return row + 48;
    default: return -1;
    }
}

RecordKeys keyOf(const MmcContext& context, int col)
{
    // With a base of 500, a header of 503 gives group 3. An empty header counts as 0 and gives
    // minus the base, so the port row must be filled before a key is made.
    const int group = static_cast<int>(vb::Val(context.grid().textMatrix(PortRow, col))) - gGroupPortBase1;
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("grp_no"), group}};
}

QString queueLimitText(MmcContext& context, const QVariant& stored)
{
    // A stored 0 shows the same empty cell as a value not set, and queueLimitStored turns an empty
    // cell into -1, so a 0 becomes -1 at the next save.
    if (g600::IsWordNotSet(stored) || stored.toInt() == 0)
        return {};
    if (stored.toInt() == kNoLimit)
        return g600::ListText(context, kNoLimitText);
    return QString::number(stored.toInt());
}

int queueLimitStored(MmcContext& context, const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return -1;
    // The rules accept the no-limit text in any letter case.
    if (text.compare(g600::ListText(context, kNoLimitText), Qt::CaseInsensitive) == 0)
        return kNoLimit;
    return g600::NumberStored(text);
}

void fillDefaults(MmcContext& context, int col)
{
    GridModel& grid = context.grid();
    grid.setTextMatrix(NameRow, col, QString());
    for (int row : {TypeRow, RingModeRow, RingTimeRow, OverflowTimeRow, WrapTimeRow, QueueOptionRow, AnnouncementRow})
        grid.setTextMatrix(row, col, g600::DefaultText(context, row));
    grid.setTextMatrix(DestinationRow, col, QString());
    // Clears rows 11 to 77, the unused ones and the members, stopping earlier if the grid has
    // fewer rows.
    for (int row = FirstUnusedRow; row < g600::kFirstMemberRow + kMembers && row < grid.rows(); ++row)
        grid.setTextMatrix(row, col, QString());
    if (hasBusySkip())
        grid.setTextMatrix(BusySkipRow, col, g600::DefaultText(context, BusySkipRow));
    if (hasQueueLimit())
        grid.setTextMatrix(QueueLimitRow, col, QString());
}

// The record must already stand on the column's group; fillStationGroups passes the table right
// after FindKeyedRecord has succeeded.
void fillGroup(MmcContext& context, int col, const db::Recordset& record)
{
    GridModel& grid = context.grid();
    grid.setTextMatrix(NameRow, col, TextCellText(record.field(NameField)));
    // The base is 0 for row 3 and 10 for row 4, so each row has its own stretch of the value list.
    // saveGroup must use the same bases to get the code back.
    for (int row : {TypeRow, RingModeRow})
        grid.setTextMatrix(row, col, g600::OptionShown(context, record.field(fieldOfRow(row)), (row - TypeRow) * 10, g600::DefaultText(context, row)));
    for (int row : {RingTimeRow, OverflowTimeRow, WrapTimeRow})
        grid.setTextMatrix(row, col, g600::NumberShown(record.field(fieldOfRow(row)), g600::DefaultText(context, row)));
    grid.setTextMatrix(DestinationRow, col, GroupDestinationText(record.field(DestinationField), context.tenant));
    for (int row : {QueueOptionRow, AnnouncementRow})
        grid.setTextMatrix(row, col, g600::OptionShown(context, record.field(fieldOfRow(row)), kRowOptionBase, g600::DefaultText(context, row)));
    g600::FillMembers(grid, col, &record, kMemberList, context.tenant);
    if (hasBusySkip())
        grid.setTextMatrix(BusySkipRow, col, g600::OptionShown(context, record.field(BusySkipField), kRowOptionBase, g600::DefaultText(context, BusySkipRow)));
    if (hasQueueLimit())
        grid.setTextMatrix(QueueLimitRow, col, queueLimitText(context, record.field(QueueLimitField)));
}

void fillStationGroups(MmcContext& context)
{
    g600::LayOutPorts(context, context.mmc);
    GridModel& grid = context.grid();
    g600::WriteMemberLabels(grid, kMemberList, g600::MemberLabel);
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        if (FindKeyedRecord(table, keyOf(context, col)))
            fillGroup(context, col, table);
        else
            fillDefaults(context, col);
    }
    // The gap is hidden rather than removed, so the members keep their row numbers from 30 on.
    g600::HideRows(grid, FirstUnusedRow, LastUnusedRow);
}

void saveGroup(MmcContext& context, int col, db::Recordset& record)
{
    const GridModel& grid = context.grid();
    const auto cell = [&](int row) { return grid.textMatrix(row, col); };
    record.setField(NameField, TextCellValue(cell(NameRow)));
    for (int row : {TypeRow, RingModeRow})
        record.setField(fieldOfRow(row), g600::OptionStored(context, cell(row), (row - TypeRow) * 10));
    for (int row : {RingTimeRow, OverflowTimeRow, WrapTimeRow})
        record.setField(fieldOfRow(row), g600::NumberStored(cell(row)));
    // The old word is read before it is overwritten, because GroupDestinationWord compares the
    // cell with what that word shows.
    record.setField(DestinationField,
                    GroupDestinationWord(cell(DestinationRow), record.field(DestinationField), context.tenant));
    for (int row : {QueueOptionRow, AnnouncementRow})
        record.setField(fieldOfRow(row), g600::OptionStored(context, cell(row), kRowOptionBase));
    g600::SaveMembers(grid, col, record, kMemberList, context.tenant);
    if (hasBusySkip())
        record.setField(BusySkipField, g600::OptionStored(context, cell(BusySkipRow), kRowOptionBase));
    if (hasQueueLimit())
        record.setField(QueueLimitField, queueLimitStored(context, cell(QueueLimitRow)));
}

bool saveStationGroups(MmcContext& context)
{
    const GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    // Each column is written, edited or not, so a group that was filled with default texts has
    // those stored as well.
    for (int col = grid.fixedCols(); col < grid.cols(); ++col)
        WriteKeyedRecord(table, keyOf(context, col), [&](db::Recordset& record) { saveGroup(context, col, record); });
    return true;
}

} // namespace

QString GroupDestinationText(const QVariant& stored, int tenant)
{
    return g600::IsWordNotSet(stored) ? QString() : PortOrDigitsText(stored.toInt(), tenant);
}

int GroupDestinationWord(const QString& cell, const QVariant& stored, int tenant)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return -1;
    // An unchanged destination keeps its word, whatever it stands for.
    if (!g600::IsWordNotSet(stored) && GroupDestinationText(stored, tenant) == text)
        return stored.toInt();
    // Only a new or changed text gets this far. A refused one throws, and as neither saveGroup nor
    // saveStationGroups catches it, the remaining columns are not written.
    const PortOrDigitsWord entry = PortOrDigitsWordOf(text, tenant);
    if (!entry.refusal.isEmpty())
        throw db::DbError(db::DbErrorCode::TypeMismatch, entry.refusal);
    return entry.word;
}

void RegisterStationGroupSheet()
{
    // Emptiness is judged by columns, since the ports run across the sheet and the rows are the
    // same settings for each group.
    RegisterMmc(601, {.fill = fillStationGroups,
                      .save = saveStationGroups,
                      .listPorts = ListNumberedPortColumns,
                      .portColumns = true,
                      .isEmpty = [](SheetSurface& sheet) { return !HasScrollableCols(sheet); },
                      .printKeysAreColumns = true,
                      .report = MmcReport{.menu = ReportMenu::Group, .number = 6, .menuText = "&Station Groups", .write = reports::ReportOfMmc_601},
                      .rules = RulesOf601()});
}

} // namespace q40
