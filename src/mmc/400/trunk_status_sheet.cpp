// MMC 409, view-only: the status record of each trunk port (forty fields) in six pages of
// columns chosen with the group selector. Every fill writes every column; the page decides
// which columns are shown.
#include "core/capacity.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_grids.h"
#include "sheet/exception_lists.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_window.h"
#include <array>

namespace q40 {

namespace {

constexpr int kAlignCentreCentre = 4;
constexpr int kVirtualTrunkDevice = 43;   // every port above the last physical one
constexpr int kDeviceField = F409::device;
constexpr int kNameOfDevice = F_device_define::name;

struct PageWidths {
    int firstCol;
    int lastCol;
    int width;
};
// The columns each page shows, at their widths; page 0 and 1 name some columns apart.
constexpr std::array<PageWidths, 6> kPages{{
    {2, 8, 1000},
    {9, 14, 1500},
    {15, 20, 1000},
    {21, 26, 1000},
    {27, 32, 1000},
    {33, 62, 1000},
}};
constexpr std::array<std::pair<int, int>, 4> kPage0Widths{{{2, 1600}, {6, 1300}, {7, 1600}, {8, 1600}}};
constexpr int kPage1WideColumn = 11;
constexpr int kPage1WideWidth = 2500;

// The flag fields: eight flags each from bit 7 down, the last one six (bits 7 to 2).
struct FlagField {
    int field;
    int firstCol;
    int flags;
};
constexpr std::array<FlagField, 4> kFlagFields{
    {{F409::flags1, 33, 8}, {F409::flags2, 41, 8}, {F409::flags3, 49, 8}, {F409::flags4, 57, 6}}};

std::vector<FieldCell> statusColumns()
{
    std::vector<FieldCell> columns;
    const FieldCell fromOne = NumberCell(1, ShowsEmpty());
    for (int field = F409::cabinet; field <= F409::trunk_group; ++field)
        columns.push_back(At(field + 1, field, fromOne));
    columns.push_back(At(7, F409::option_a, CodeCell(50)));
    columns.push_back(At(8, F409::option_b, CodeCell(50)));
    columns.push_back(At(9, F409::ring_type, CodeCell(10)));
    columns.push_back(At(10, F409::dial_type, CodeCell(20)));
    columns.push_back(At(11, F409::name, TextCell()));
    columns.push_back(At(12, F409::number, TextCell()));
    columns.push_back(At(13, F409::signal, CodeCell(40)));
    columns.push_back(At(14, F409::transfer, StationCell()));
    for (int k = 0; k < 6; ++k) {
        columns.push_back(At(15 + k, F409::option1 + k, CodeCell(30)));
        columns.push_back(At(21 + k, F409::destination1 + k, PortOrDigitsCell()));
        columns.push_back(At(27 + k, F409::feature1 + k, CodeCell(0)));
    }
    return columns;
}

void showPage(GridModel& grid, int page)
{
    for (int col = 2; col < grid.cols(); ++col)
        grid.setColWidth(col, 0);
    if (page >= 0 && page < int(kPages.size())) {
        const PageWidths& shown = kPages[size_t(page)];
        for (int col = shown.firstCol; col <= shown.lastCol && col < grid.cols(); ++col)
            grid.setColWidth(col, shown.width);
        if (page == 0) {
            for (const auto& [col, width] : kPage0Widths)
                grid.setColWidth(col, width);
        } else if (page == 1) {
            grid.setColWidth(kPage1WideColumn, kPage1WideWidth);
        }
    }
    for (int col = grid.fixedCols(); col < grid.cols(); ++col)
        grid.setColAlignment(col, kAlignCentreCentre);
}

// The device's name; ports above the last physical port are virtual trunks whatever the
// record says. A device the reference table does not know shows an empty cell.
QString deviceName(db::Recordset& devices, int port, const QVariant& stored)
{
    if (IsByteNotSet(stored))
        return {};
    const int device = port > gPortMax ? kVirtualTrunkDevice : stored.toInt();
    devices.findFirst(db::Criteria::eq(QStringLiteral("device_id"), device));
    return devices.noMatch() ? QString() : vb::Trim(devices.field(kNameOfDevice).toString());
}

// A flag field Null or 0 shows every flag clear, 255 every flag set; otherwise bit by bit.
void showFlags(MmcContext& context, int row, const FlagField& flags, const QVariant& stored)
{
    const QString clear = ListText(context, 0);
    const QString set = ListText(context, 1);
    const int value = stored.isNull() ? 0 : stored.toInt();
    for (int k = 0; k < flags.flags; ++k) {
        const bool on = (value >> (7 - k)) & 1;
        context.grid().setTextMatrix(row, flags.firstCol + k, on ? set : clear);
    }
}

void fill409(MmcContext& context)
{
    LayOutTrunkRows(context, context.mmc);
    GridModel& grid = context.grid();
    auto devices = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM device_define"));
    showPage(grid, context.group);
    db::Recordset& table = context.table();
    if (table.eof())
        return;
    const std::vector<FieldCell> columns = statusColumns();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        if (!FindPortRecord(table, port))
            continue;   // a port without a record keeps its cells empty
        grid.setTextMatrix(row, 2, deviceName(*devices, port, table.field(kDeviceField)));
        FillRowCells(context, row, &table, columns);
        for (const FlagField& flags : kFlagFields)
            showFlags(context, row, flags, table.field(flags.field));
    }
}

} // namespace

void RegisterTrunkStatusSheet()
{
    RegisterMmc(409, {.fill = fill409,
                      .layOut = [](SheetSurface& sheet, int mmc, int) {
                          AddTextEntries(sheet.cboGroup(), 8705, 8710);
                          LayOutHeaderRow(sheet.grdForm(), mmc,
                                          {{2, 2, 2}, {3, 6, 3}, {7, 8, 18}, {9, 14, 12}, {15, 20, 1, true},
                                           {21, 26, 1, true}, {27, 32, 1, true}, {33, 62, 1, true}}); },
                      .onGroupChoice = [](SheetWindow& window) { ShowChosenPage(window, showPage); },
                      .partialSetting = true});
}

} // namespace q40
