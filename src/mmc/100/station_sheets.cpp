#include "core/applicability.h"
#include "data/field_positions.h"
#include "mmc/100/editing_rules_100.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/cell_presets.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/vb/runtime.h"
#include "mmc/100/reports_100.h"
#include "mmc/common/station_text_import.h"

// The per-port station sheets: one record per port, one or more setting columns.
namespace q40 {

namespace {

QString itemText(db::Recordset* list, int textId)
{
    return list ? GetItemText(*list, textId) : QString();
}

// MMC 109: a column whose field is not set shows its own not-set text (code 1 in the first
// column, the base text in the others), and a port without a record shows the default list's
// text of that number.
struct ToneColumn {
    int col;
    int field;
    int base;
    int notSetTextId;
};
constexpr ToneColumn kToneColumns[] = {{2, F109::key_tone, 0, 1}, {3, F109::ring_tone, 10, 10}, {4, F109::beep, 20, 20}};

void fillToneOptions(MmcContext& context)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        for (const ToneColumn& column : kToneColumns) {
            QString text;
            if (!record) {
                text = itemText(context.itemDefault, column.notSetTextId);
            } else {
                const QVariant stored = record->field(column.field);
                text = stored.isNull() || stored.toInt() == kOptionNotSet
                           ? itemText(context.itemSelect, column.notSetTextId)
                           : itemText(context.itemSelect, column.base + stored.toInt());
            }
            context.grid().setTextMatrix(row, column.col, text);
        }
    });
}

std::vector<FieldCell> toneColumns()
{
    std::vector<FieldCell> columns;
    for (const ToneColumn& column : kToneColumns)
        columns.push_back(At(column.col, column.field, OptionCell(column.base)));
    return columns;
}

// MMC 110: every column c shows field c - 1 as the text whose number is the stored value; a
// field not set (and a port without a record) shows the default list's text of number c.
void fillFeatureOptions(MmcContext& context)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        GridModel& grid = context.grid();
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const QVariant stored = record ? record->field(F110::feature1 + col - 2) : QVariant();
            const bool notSet = stored.isNull() || stored.toInt() == kOptionNotSet;
            grid.setTextMatrix(row, col,
                               notSet ? itemText(context.itemDefault, col) : itemText(context.itemSelect, stored.toInt()));
        }
    });
}

bool saveFeatureOptions(MmcContext& context)
{
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        GridModel& grid = context.grid();
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const QString cell = grid.textMatrix(row, col);
            record.setField(F110::feature1 + col - 2, context.itemSelect ? OptionCellTextId(*context.itemSelect, cell) : kOptionNotSet);
        }
    });
    return true;
}

// MMC 111: the count is shown one higher than stored; "5" stands for a count not set.
constexpr int kMessageCountShownDefault = 5;

void fillMessageCount(MmcContext& context)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        const QVariant stored = record ? record->field(F111::count) : QVariant();
        const bool notSet = stored.isNull() || stored.toInt() == kOptionNotSet;
        context.grid().setTextMatrix(row, 2, QString::number(notSet ? kMessageCountShownDefault : stored.toInt() + 1));
    });
}

bool saveMessageCount(MmcContext& context)
{
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        const QString cell = context.grid().textMatrix(row, 2).trimmed();
        const int shown = cell.isEmpty() ? kMessageCountShownDefault : static_cast<int>(vb::Val(cell));
        // A count the field cannot hold (0 or less, or above its range) is stored as not set.
        const int stored = shown - 1;
        record.setField(F111::count, stored < 0 || stored >= kOptionNotSet ? kOptionNotSet : stored);
    });
    return true;
}

} // namespace

void RegisterStationSheets()
{
    RegisterMmc(100, With(PortColumnsProcs({
                              At(2, F100::station_type, OptionCell(0)),
                              At(3, F100::ring_option, OptionCell(10)),
                          }),
                          [](MmcProcs& procs) {
                              procs.report = MmcReport{.menu = ReportMenu::Extension, .number = 1, .menuText = "Extension &Details", .write = reports::ReportOfMmc_100, .readsOwnTables = true};
                              procs.hint = 9400;
                              procs.rules = RulesOf100();
                          }));
    // The forward type's code 0 is its "not set" text, so an emptied cell stores it.
    RegisterMmc(102, With(PortColumnsProcs({
                              At(2, F102::forward_option, OptionCell(0, 0)),
                              At(3, F102::dest1, StationCell()),
                              At(4, F102::text1, TextCell()),
                              At(5, F102::dest2, StationCell()),
                              At(6, F102::text2, TextCell()),
                              At(7, F102::dest3, StationCell()),
                              At(8, F102::text3, TextCell()),
                              At(9, F102::dest4, StationCell()),
                              At(10, F102::text4, TextCell()),
                              At(11, F102::dest5, StationCell()),
                          }),
                          [](MmcProcs& procs) {
                              procs.hint = 9401;
                              procs.partialSetting = true;
                              procs.rules = RulesOf102();
                          }));
    RegisterMmc(103, PortColumnsProcs({At(2, F103::ring_mode, OptionCell(0))}));
    RegisterMmc(104, With(PortColumnsProcs({At(2, F104::name, TextCell())}),
                          [](MmcProcs& procs) {
                              procs.report = MmcReport{.menu = ReportMenu::Extension, .number = 0, .menuText = "Extension &List", .write = reports::ReportOfMmc_104};
                              procs.workbookImport = MmcImport{.captions = {1, 2}, .required = {1, 2}, .write = import::ImportStationTexts};
                          }));
    MmcProcs tone = PortColumnsProcs(toneColumns());
    tone.fill = fillToneOptions;
    RegisterMmc(109, tone);
    RegisterMmc(110, {fillFeatureOptions, saveFeatureOptions});
    RegisterMmc(111, {fillMessageCount, saveMessageCount});
}

} // namespace q40
