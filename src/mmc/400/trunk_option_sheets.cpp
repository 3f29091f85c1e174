// MMC 400-406 and 408: one record per trunk port, its fields shown in the value columns.
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/400/report_404.h"
#include "mmc/common/station_text_import.h"

namespace q40 {

namespace {

constexpr int kAnswerColumn = 10;         // MMC 400: the widest value column
constexpr int kAnswerColumnWidth = 2200;

// MMC 400: every value column is a field; a field not set, or a port without a record, shows
// the column's default text.
MmcProcs options400()
{
    const FieldCell cell = CodeCell(0, {}, ShowsColumnDefault());
    MmcProcs procs = TrunkPortSheet([cell](const GridModel& grid) { return EveryValueColumn(grid, cell); });
    procs.fill = [cell](MmcContext& context) {
        LayOutTrunkRows(context, context.mmc);
        FillTrunkRowColumns(context, EveryValueColumn(context.grid(), cell));
        GridModel& grid = context.grid();
        grid.setColWidthMin(0);
        if (kAnswerColumn < grid.cols())
            grid.setColWidth(kAnswerColumn, kAnswerColumnWidth);
    };
    return procs;
}

} // namespace

void RegisterTrunkOptionSheets()
{
    RegisterMmc(400, options400());
    // 401 and 402: an emptied option stores 0, the code a field not set shows.
    const FieldCell single = CodeCell(0, 0);
    RegisterMmc(401, TrunkPortSheet({At(2, F401::direction, single)}));
    RegisterMmc(402, TrunkPortSheet({At(2, F402::type, single)}));
    RegisterMmc(403, TrunkPortSheet(ColumnsFrom(2, 7, CodeCell(0))));
    RegisterMmc(404, With(TrunkPortSheet({At(2, F404::name, TextCell())}), [](MmcProcs& procs) {
                    procs.report = MmcReport{.menu = ReportMenu::Trunk, .number = 3, .menuText = "Trunk &List", .write = reports::ReportOfMmc_404, .readsOwnTables = true};
                    procs.workbookImport = MmcImport{.captions = {1, 2}, .required = {1, 2}, .write = import::ImportStationTexts};
                }));
    RegisterMmc(405, With(TrunkPortSheet({At(2, F405::description, TextCell())}), [](MmcProcs& procs) {
                    procs.workbookImport = MmcImport{.captions = {1, 2}, .required = {1, 2}, .write = import::ImportStationTexts};
                }));
    const FieldCell destination = PortOrDigitsCell();
    RegisterMmc(406, WithRules(TrunkPortSheet([destination](const GridModel& grid) { return EveryValueColumn(grid, destination); }), RulesOf406()));
    RegisterMmc(408, TrunkPortSheet({At(2, F408::day_station, StationCell()), At(3, F408::night_station, StationCell())}));
}

} // namespace q40
