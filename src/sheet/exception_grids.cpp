#include "sheet/exception_grids.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kItemColumnWidth = 1600;
constexpr int kCentred = int(Alignment::CenterCenter);

std::unique_ptr<db::Recordset> openItems(int mmc)
{
    if (!gDbSheetInfo)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("the reference database is not open"));
    return gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ? ORDER BY id"), {mmc});
}

std::unique_ptr<db::Recordset> openSheetTexts(int mmc)
{
    if (!gDbSheetInfo)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("the reference database is not open"));
    return gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
}

QString defaultOf(const db::Recordset& rs)
{
    const QVariant value = rs.field(QStringLiteral("Default"));
    return value.isNull() ? QString() : value.toString();
}

// The default of the current country: one digit per country id in the Default text.
QString countryDefaultOf(const db::Recordset& rs)
{
    return QString::number(vb::Val(defaultOf(rs).mid(gCountryId, 1)));
}

// Header cells: column c (from first) gets what text(i) gives for i = from, from + 1 ...
template <typename Text>
void titleColumns(GridModel& grid, int firstCol, int lastCol, int from, Text text)
{
    for (int c = firstCol; c <= lastCol; ++c)
        grid.setTextMatrix(0, c, text(from + c - firstCol));
}

} // namespace

void LayOutItemRows(GridModel& grid, int mmc, const ItemRowsLayout& rows)
{
    grid.setRows(grid.fixedRows());
    auto rs = openItems(mmc);
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const int id = rs->field(QStringLiteral("Id")).toInt();
        if (rows.leavesOut && rows.leavesOut(id))
            continue;
        const int r = grid.rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, 0, QString::number(id));
        grid.setTextMatrix(r, 1, GetFieldText(*rs));
        grid.setTextMatrix(r, 2, rows.countryDefaults ? countryDefaultOf(*rs) : defaultOf(*rs));
    }
    if (grid.rows() > 1) {
        grid.select(1, 1, grid.rows() - 1, 1);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

void LayOutItemRowsOf(SheetSurface& sheet, int mmc, int)
{
    LayOutItemRows(sheet.grdForm(), mmc);
}

void LayOutItemColumns(GridModel& grid)
{
    grid.setCols(grid.fixedCols());
    auto rs = openItems(300);
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const int c = grid.cols();
        grid.setCols(c + 1);
        grid.setTextMatrix(0, c, QString::number(rs->field(QStringLiteral("Id")).toInt()));
        grid.setTextMatrix(1, c, GetFieldText(*rs));
        grid.setTextMatrix(2, c, countryDefaultOf(*rs));
        grid.setColAlignment(c, kCentred);
        grid.setColWidth(c, kItemColumnWidth);
    }
    // The item numbers and the country defaults stay for the fill and save, hidden.
    grid.setRowHeightMin(0);
    grid.setRowHeight(0, 0);
    grid.setRowHeight(2, 0);
}

void LayOutHeaderRow(GridModel& grid, int mmc, const std::vector<HeaderRun>& runs)
{
    auto rs = openSheetTexts(mmc);
    const auto sheetText = [&rs](int id) { return GetItemText(*rs, id); };
    const auto number = [](int n) { return QString::number(n); };
    for (const HeaderRun& run : runs) {
        if (run.numbers)
            titleColumns(grid, run.firstCol, run.lastCol, run.from, number);
        else
            titleColumns(grid, run.firstCol, run.lastCol, run.from, sheetText);
    }
}

void LayOutCardPortGrid(GridModel& toll)
{
    toll.setCols(3);
    toll.setFixedRows(1);
    toll.setFixedCols(2);
    toll.setColWidth(0, 0);
    toll.setColWidth(1, 1100);
    toll.setColWidth(2, 2200);
    toll.setTextMatrix(0, 1, LoadTitleString(8382));
    toll.setTextMatrix(0, 2, LoadTitleString(8180));
    toll.setColAlignment(1, kCentred);
    toll.setColAlignment(2, kCentred);
}

void LayOutMmc807SecondGrid(GridModel& toll)
{
    toll.setRows(9);
    toll.setCols(2);
    toll.setFixedRows(1);
    toll.setFixedCols(1);
    toll.setColWidth(0, 3000);
    toll.setColWidth(1, 1300);
    toll.setTextMatrix(0, 0, LoadTitleString(8289));
    toll.setTextMatrix(0, 1, LoadTitleString(8546));
    toll.setColAlignment(0, kCentred);
    toll.setColAlignment(1, kCentred);
    auto rs = openSheetTexts(807);
    for (int r = 1; r <= 8; ++r)
        toll.setTextMatrix(r, 0, GetItemText(*rs, 39 + r));
}

} // namespace q40
