// MMC 315: the stations of the sheet's rows stored as one record, field i the port of data row
// i. The sheet never shows what is stored: the user enters the list anew each time.
#include "core/globals.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "sheet/sheet_window.h"
#include "link/link_session.h"
#include "sheet/sheet_messages.h"

namespace q40 {

namespace {

constexpr int kItemAfterSend = 118;   // the station list the system sends back after a save

void fill315(MmcContext& context)
{
    context.grid().clear(ClearWhere::Scrollable);
}

// A number no station has, like an empty row, stores -1. Saving twice leaves one record.
bool save315(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    if (!table.eof())
        gDbConfig->execute(QStringLiteral("DELETE * FROM 315"));
    table.addNew();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        table.setField(row - grid.fixedRows(), StationPort(context, grid.textMatrix(row, 1)));
    table.update();
    return true;
}

} // namespace

bool StationPairOf315Given(const GridModel& grid)
{
    const auto given = [&grid](int row) { return !grid.textMatrix(row, 1).trimmed().isEmpty(); };
    return grid.rows() > 1 && grid.cols() > 1 && given(0) && given(1);
}

void RegisterExchangeList_315()
{
    // Save is offered once both stations are given, empty or not.
    RegisterMmc(315, {.fill = fill315,
                      .save = save315,
                      .offersSave = [](SheetSurface& sheet, bool) -> std::optional<bool> {
                          return StationPairOf315Given(sheet.grdForm());
                      },
                      // The station list is read back from the system after the send.
                      .afterSend = [] {
                          BusyBoxScope busy(SheetText::BusyRequesting, SheetText::BusyLine2);
                          SendRequestAndWait(kItemAfterSend, 255, QString()); },
                      // Save waits for the rules to see both stations; the exchange list is not printed.
                      .buttonsOff = {SheetButton::Save, SheetButton::Print},
                      .rules = RulesOf315()});
}

} // namespace q40
