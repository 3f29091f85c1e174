// The per-tenant sheets: MMC 201 (passcode), 202 (names), 203 (operator station), 206 (dial
// option), 210 (feature items) and 214 (operator list). Each shows the record of the tenant
// chosen in the sheet window.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/settings.h"
#include "data/field_positions.h"
#include "mmc/200/group_200.h"
#include "mmc/common/keyed_record.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/vb/runtime.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/exception_grids.h"
#include "sheet/sheet_window.h"
#include <algorithm>
#include <cmath>

namespace q40 {

namespace {

// Names the key field for the tenant record writes, and the first half of the two-part key of MMC
// 210.
const QString kTenantKey = QStringLiteral("tenant_no");

QString trimmedCell(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// Column 0 of the data rows holds titles: left-aligned, as a form reads.
void alignTitlesLeft(GridModel& grid)
{
    // With a title row alone, the last row would be 0 and the selection below would run from row 1
    // back into the title.
    if (grid.rows() <= 1)
        return;
    grid.select(1, 0, grid.rows() - 1, 0);
    // Repeat makes the alignment set next apply to the whole selection, not just to one cell, so
    // both calls must follow the select.
    grid.setFillStyle(int(FillStyle::Repeat));
    grid.setCellAlignment(int(Alignment::LeftCenter));
}

// ---- MMC 201: one cell (row 1, column 0). A stored passcode is never shown.

constexpr int kPasscodeRow = 1;
// Also a marker: save201 takes a cell still holding this text as unchanged.
const QString kPasscodeMask = QStringLiteral("****");

// Only the existence of the tenant's record is tested; the passcode field itself is not read.
// Without a record the cell stays empty.
void fill201(MmcContext& context)
{
    const bool found = FindTenantRecord(context.table(), context.tenant);
    context.grid().setTextMatrix(kPasscodeRow, 0, found ? kPasscodeMask : QString());
}

bool save201(MmcContext& context)
{
    const QString text = trimmedCell(context.grid(), kPasscodeRow, 0);
    WriteTenantRecord(context.table(), context.tenant, kTenantKey, [&](db::Recordset& record) {
        // An emptied cell resets the passcode to the default, and any text but the mask replaces
        // it. Without the mask test below, saving an untouched sheet would store "****" as the
        // passcode.
        if (text.isEmpty())
            record.setField(F201::passcode, DefaultStationPasscode());
        else if (text != kPasscodeMask)   // the mask: the cell was not changed
            record.setField(F201::passcode, text);
    });
    return true;
}

// ---- MMC 202: row r holds field r; a text not set shows (and then saves) the row's default.

constexpr int kHotelNameRow = 3;
constexpr int kReservedRow = 5;
constexpr int kWirelessNameRow = 7;

// Reads fields by position: row 1 is the field right after tenant_no, row 3 the third after it.
// Rows and fields must therefore keep the same order, here and in save202.
void fill202(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    for (int row = 1; row < grid.rows(); ++row) {
        const QString stored = found ? TextCellText(table.field(F202::tenant_no + row)) : QString();
        // A missing record and an empty stored text both end here, with the default text numbered
        // like the row.
        grid.setTextMatrix(row, 1, stored.isEmpty() ? GetItemText(*context.itemDefault, row) : stored);
    }
    // A minimum row height above 0 would keep the rows hidden below from shrinking to nothing.
    grid.setRowHeightMin(0);
    // The layout may have fewer rows than the highest one hidden here, hence the bounds check.
    const auto hide = [&grid](int row) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    };
    if (gCountryId == 1 && !gOptOn5)
        hide(kHotelNameRow);
    hide(kReservedRow);
    if (!gOptOn33)
        hide(kWirelessNameRow);
    alignTitlesLeft(grid);
}

bool save202(MmcContext& context)
{
    const GridModel& grid = context.grid();
    WriteTenantRecord(context.table(), context.tenant, kTenantKey, [&](db::Recordset& record) {
        // Hidden rows are saved like the others.
        for (int row = 1; row < grid.rows(); ++row)
            record.setField(F202::tenant_no + row, TextCellValue(grid.textMatrix(row, 1)));
    });
    return true;
}

// ---- MMC 203 and 206: one cell (row 1, column 0). Table 203 keeps its key in field 1.

constexpr int kValueRow = 1;

void fill203(MmcContext& context)
{
    const bool found = FindTenantRecord(context.table(), context.tenant);
    // A tenant without a record passes a null value on, the same as a field that holds Null.
    const QVariant port = found ? context.table().field(F203::port) : QVariant();
    context.grid().setTextMatrix(kValueRow, 0, StationCellText(port, context.tenant));
}

bool save203(MmcContext& context)
{
    const QString cell = context.grid().textMatrix(kValueRow, 0);
    WriteTenantRecord(context.table(), context.tenant, kTenantKey, [&](db::Recordset& record) {
        record.setField(F203::port, StationCellPort(cell, context.tenant));
    });
    return true;
}

void fill206(MmcContext& context)
{
    const bool found = FindTenantRecord(context.table(), context.tenant);
    const QVariant code = found ? context.table().field(F206::dial_option) : QVariant();
    context.grid().setTextMatrix(kValueRow, 0, OptionText(context, code, 0));
}

bool save206(MmcContext& context)
{
    const QString cell = context.grid().textMatrix(kValueRow, 0);
    WriteTenantRecord(context.table(), context.tenant, kTenantKey, [&](db::Recordset& record) {
        // The last 0 is the code stored for an emptied cell; the 0 before it is the text base, the
        // same one fill206 uses to show the code.
        record.setField(F206::dial_option, OptionCode(context, cell, 0, 0));
    });
    return true;
}

// ---- MMC 210: a record per tenant and item. Column 0 the item number, 1 its name, 2 its
// default code (all three from the layout), 3 the setting.

constexpr int kItemCol = 0;
constexpr int kDefaultCodeCol = 2;
constexpr int kSettingCol = 3;

RecordKeys itemKeys(MmcContext& context, int item)
{
    return {{kTenantKey, context.tenant}, {QStringLiteral("item_no"), item}};
}

bool findItemRecord(MmcContext& context, int item)
{
    return FindKeyedRecord(context.table(), itemKeys(context, item));
}

int itemOfRow(const GridModel& grid, int row)
{
    // Val reads the leading number and gives 0 for text without one, so a blank item cell means
    // item 0.
    return int(vb::Val(vb::Trim(grid.textMatrix(row, kItemCol))));
}

void fill210(MmcContext& context)
{
    GridModel& grid = context.grid();
    for (int row = 1; row < grid.rows(); ++row) {
        // The find leaves the table on the item's record, so the field is read only after it
        // succeeds.
        const QVariant code = findItemRecord(context, itemOfRow(grid, row)) ? context.table().field(F210::setting) : QVariant();
        // A code not set falls back on the layout's default in column 2, rounded to a whole
        // number: "3" there shows the text of code 3.
        const int shown = IsByteNotSet(code) ? int(std::lround(vb::Val(grid.textMatrix(row, kDefaultCodeCol))))
                                             : code.toInt();
        grid.setTextMatrix(row, kSettingCol, GetItemText(*context.itemSelect, shown));
    }
}

bool save210(MmcContext& context)
{
    const GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    // Each row is written, including those that only show a default, so a save turns the defaults
    // on display into stored settings.
    for (int row = 1; row < grid.rows(); ++row) {
        WriteKeyedRecord(table, itemKeys(context, itemOfRow(grid, row)), [&](db::Recordset& record) {
            // Unlike save206, no code for an emptied cell is passed, which leaves that case to
            // OptionCode's own default.
            record.setField(F210::setting, OptionCode(context, grid.textMatrix(row, kSettingCol), 0));
        });
    }
    return true;
}

// ---- MMC 214: row r holds the port of field r - 1; the key is field 6.

constexpr int kOperatorCount = 6;

// Shared by fill214 and save214 so that both cover the same rows: a grid of 10 rows gives min(9,
// 6) = 6, one of 4 rows gives 3.
int lastOperatorRow(const GridModel& grid)
{
    // Never beyond field 5: field 6 is the key.
    return std::min(grid.rows() - 1, kOperatorCount);
}

void fill214(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    for (int row = grid.fixedRows(); row <= lastOperatorRow(grid); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, found ? StationCellText(table.field(F214::operator_port1 + row - 1), context.tenant) : QString());
    }
}

bool save214(MmcContext& context)
{
    const GridModel& grid = context.grid();
    WriteTenantRecord(context.table(), context.tenant, kTenantKey, [&](db::Recordset& record) {
        // Row 1 goes back to operator_port1 and row 6 to the field five further on, mirroring
        // fill214.
        for (int row = grid.fixedRows(); row <= lastOperatorRow(grid); ++row)
            record.setField(F214::operator_port1 + row - 1, StationCellPort(grid.textMatrix(row, 1), context.tenant));
    });
    return true;
}

} // namespace

void RegisterTenantSheets_200()
{
    // Print is off here, in line with PrintDataOfMmc_200, which has no layout for 201.
    RegisterMmc(201, {.fill = fill201, .save = save201, .buttonsOff = {SheetButton::Print}});
    RegisterMmc(202, {fill202, save202});
    RegisterMmc(203, {fill203, save203});
    RegisterMmc(206, {fill206, save206});
    // The layout step has to come before fill210, which reads the item numbers and default codes
    // from the cells.
    RegisterMmc(210, {.fill = fill210,
                      .save = save210,
                      .layOut = [](SheetSurface& sheet, int mmc, int) {
                          LayOutItemRows(sheet.grdForm(), mmc, {.countryDefaults = true});
                      }});
    RegisterMmc(214, {fill214, save214});
}

} // namespace q40
