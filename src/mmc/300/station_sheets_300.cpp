// MMC 300, 301, 302, 305 and 306: one record per station port, keyed by port_no.
#include "core/applicability.h"
#include "core/conversions.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/vb/runtime.h"
#include "mmc/300/report_302.h"
#include "sheet/exception_grids.h"

namespace q40 {

namespace {

// ---- MMC 300: a column per station option. The layout put the option's item id in hidden row 0
// (its field is id + 1) and its default code for the country in hidden row 2.
int fieldOfOption(const GridModel& grid, int col)
{
    return F300::option1 + static_cast<int>(LeadingNumber(grid.textMatrix(0, col)));
}

void fill300(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const int defaultCode = static_cast<int>(LeadingNumber(grid.textMatrix(2, col)));
            const QVariant stored = record ? record->field(fieldOfOption(grid, col)) : QVariant();
            const int code = IsByteNotSet(stored) ? defaultCode : stored.toInt();
            grid.setTextMatrix(row, col, GetItemText(*context.itemSelect, code));
        }
    });
}

// An emptied cell, or a text the list does not hold, stores "not set": the next fill shows the
// option's default.
bool save300(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            record.setField(fieldOfOption(grid, col), OptionCellTextId(*context.itemSelect, grid.textMatrix(row, col)));
    });
    return true;
}

// ---- MMC 301: six numbers stored from 0 and shown from 1; "not set" shows 1.
void fill301(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        for (int col = 2; col <= 7 && col < grid.cols(); ++col) {
            const QVariant stored = record ? record->field(F301::value1 + col - 2) : QVariant();
            grid.setTextMatrix(row, col, QString::number(IsByteNotSet(stored) ? 1 : stored.toInt() + 1));
        }
    });
}

bool save301(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const QString cell = vb::Trim(grid.textMatrix(row, col));
            record.setField(F301::value1 + col - 2, cell.isEmpty() ? 0 : LeadingNumber(cell) - 1);
        }
    });
    return true;
}

// ---- MMC 302: a 16-bit number stored from 0 and shown from 1; a value above 98 (-1 included,
// read as 65535) shows an empty cell.
constexpr int kMaxCallLimit = 98;

void fill302(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        const QVariant stored = record ? record->field(F302::call_limit) : QVariant();
        const bool shown = !stored.isNull() && ToUnsigned16(stored.toInt()) <= kMaxCallLimit;
        grid.setTextMatrix(row, 2, shown ? QString::number(ToUnsigned16(stored.toInt()) + 1) : QString());
    });
}

bool save302(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        const QString cell = vb::Trim(grid.textMatrix(row, 2));
        const int value = cell.isEmpty() ? -1 : UnsignedWordOrRefuse(LeadingNumber(cell) - 1, CellName(grid, row, 2));
        record.setField(F302::call_limit, value);
    });
    return true;
}

// ---- MMC 305: one option; "not set" and an emptied cell are code 0.
void fill305(MmcContext& context)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        context.grid().setTextMatrix(row, 2, OptionText(context, record ? record->field(F305::language) : QVariant(), 0, 0));
    });
}

bool save305(MmcContext& context)
{
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(F305::language, OptionCode(context, context.grid().textMatrix(row, 2), 0, 0));
    });
    return true;
}

// ---- MMC 306: the secretary's station and a text.
void fill306(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        grid.setTextMatrix(row, 2, record ? StationText(context, record->field(F306::secretary)) : QString());
        grid.setTextMatrix(row, 3, record ? TextCellText(record->field(F306::memo)) : QString());
    });
}

bool save306(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(F306::secretary, StationPort(context, grid.textMatrix(row, 2)));
        record.setField(F306::memo, TextCellValue(grid.textMatrix(row, 3)));
    });
    return true;
}

// One grdForm column per applicable item of the sheet, only the names row shown.
void layOutItemColumns(GridModel& grid)
{
    constexpr int kItemColumnWidth = 1600;
    grid.setCols(grid.fixedCols());
    auto rs = OpenItemRows(300);
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const int c = grid.cols();
        grid.setCols(c + 1);
        grid.setTextMatrix(0, c, QString::number(rs->field(QStringLiteral("Id")).toInt()));
        grid.setTextMatrix(1, c, GetFieldText(*rs));
        grid.setTextMatrix(2, c, CountryDefaultOf(*rs));
        grid.setColAlignment(c, int(Alignment::CenterCenter));
        grid.setColWidth(c, kItemColumnWidth);
    }
    // The item numbers and the country defaults stay for the fill and save, hidden.
    grid.setRowHeightMin(0);
    grid.setRowHeight(0, 0);
    grid.setRowHeight(2, 0);
}

} // namespace

void RegisterStationSheets_300()
{
    RegisterMmc(300, {.fill = fill300,
                      .save = save300,
                      .layOut = [](SheetSurface& sheet, int, int) { layOutItemColumns(sheet.grdForm()); }});
    RegisterMmc(301, {.fill = fill301, .save = save301, .rules = RulesOf301()});
    RegisterMmc(302, {.fill = fill302, .save = save302, .report = MmcReport{.menu = ReportMenu::Group, .number = 5, .menuText = "&Pickup Groups", .write = reports::ReportOfMmc_302}});
    RegisterMmc(305, {fill305, save305});
    RegisterMmc(306, {.fill = fill306, .save = save306, .rules = RulesOf306()});
}

} // namespace q40
