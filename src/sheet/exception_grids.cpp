/*
 * Builds grid content from the reference database: item rows from item_info and header titles from
 * mmc_text. The two Open functions supply the recordsets and throw DbError when gDbSheetInfo is
 * not set. LayOutItemRows filters and appends rows one at a time, and LayOutHeaderRow writes runs
 * of titles or numbers into row 0 through titleColumns.
 */
#include "sheet/exception_grids.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

QString defaultOf(const db::Recordset& rs)
{
    const QVariant value = rs.field(QStringLiteral("Default"));
    return value.isNull() ? QString() : value.toString();
}

// Header cells: column c (from first) gets what text(i) gives for i = from, from + 1 ...
template <typename Text>
void titleColumns(GridModel& grid, int firstCol, int lastCol, int from, Text text)
{
    // Column and text number advance together: with firstCol 2 and from 10, column 4 gets
    // text(12).
    for (int c = firstCol; c <= lastCol; ++c)
        grid.setTextMatrix(0, c, text(from + c - firstCol));
}

} // namespace

std::unique_ptr<db::Recordset> OpenItemRows(int mmc)
{
    if (!gDbSheetInfo)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("the reference database is not open"));
    return gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_info WHERE mmc_no = ? ORDER BY id"), {mmc});
}

std::unique_ptr<db::Recordset> OpenSheetTexts(int mmc)
{
    if (!gDbSheetInfo)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("the reference database is not open"));
    return gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = ?"), {mmc});
}

QString CountryDefaultOf(const db::Recordset& rs)
{
    // Takes the single character at position gCountryId, counted from 0: "0120" with country 2
    // gives "2". A null or too short Default leaves an empty string, which Val turns into "0".
    return QString::number(vb::Val(defaultOf(rs).mid(gCountryId, 1)));
}

void LayOutItemRows(GridModel& grid, int mmc, const ItemRowsLayout& rows)
{
    grid.setRows(grid.fixedRows());
    auto rs = OpenItemRows(mmc);
    for (; !rs->eof(); rs->moveNext()) {
        if (!IsRowApplicable(*rs))
            continue;
        const int id = rs->field(QStringLiteral("Id")).toInt();
        // leavesOut may be an empty function, so it is tested before the call.
        if (rows.leavesOut && rows.leavesOut(id))
            continue;
        const int r = grid.rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, 0, QString::number(id));
        grid.setTextMatrix(r, 1, GetFieldText(*rs));
        grid.setTextMatrix(r, 2, rows.countryDefaults ? CountryDefaultOf(*rs) : defaultOf(*rs));
    }
    if (grid.rows() > 1) {
        // With the Repeat fill style the alignment set next applies to the whole selection, here
        // the item names in column 1, instead of one cell. The selection and the fill style stay
        // that way afterwards.
        grid.select(1, 1, grid.rows() - 1, 1);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

void LayOutItemRowsOf(SheetSurface& sheet, int mmc, int)
{
    LayOutItemRows(sheet.grdForm(), mmc);
}

void LayOutHeaderRow(GridModel& grid, int mmc, const std::vector<HeaderRun>& runs)
{
    auto rs = OpenSheetTexts(mmc);
    const auto sheetText = [&rs](int id) { return GetItemText(*rs, id); };
    const auto number = [](int n) { return QString::number(n); };
    // Runs are applied in order, so where two overlap the later one wins. The texts are opened
    // even if all runs hold numbers, so a closed reference database throws here too.
    for (const HeaderRun& run : runs) {
        if (run.numbers)
            titleColumns(grid, run.firstCol, run.lastCol, run.from, number);
        else
            titleColumns(grid, run.firstCol, run.lastCol, run.from, sheetText);
    }
}

} // namespace q40
