// MMC 423 and 427: trunk sheets whose saves also set the device code of each port they write,
// in the card layout (8061) and the numbering plan (724) together.
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_device.h"
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include "sheet/save_refusal.h"
#include <QSet>
#include <array>

namespace q40 {

namespace {

constexpr int kPortNotInLayout = 30400;   // "Port %1 is missing from table %2 ..."

// MMC 423: the device code of each signalling of an E1 port. Any other code (255 for an empty
// cell) leaves the port's device code as it was.
constexpr std::array<int, 6> kSignallingDevices{9, 10, 36, 11, 7, 23};
// MMC 427: a two-wire pair (code 0) and any other wiring.
constexpr int kTwoWireDevice = 32;
constexpr int kFourWireDevice = 24;
constexpr int kOptionColumn423 = 2;
constexpr int kOptionColumn427 = 3;
constexpr int kShownWithoutRecord427 = 1;

void setDevice(int port, int device)
{
    try {
        SetDeviceCodeOfPort(*gDbConfig, port, device);
    } catch (const PortDeviceError& e) {
        throw SaveRefusal(LoadTitleString(kPortNotInLayout).arg(e.port()).arg(e.table()));
    }
}

void fill423(MmcContext& context)
{
    FillTrunkColumns(context, {At(kOptionColumn423, F423::signalling, CodeCell(0))});
}

bool save423(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        const int code = CodeOfListText(context, vb::Trim(grid.textMatrix(row, kOptionColumn423)));
        WritePortRecord(table, port, [code](db::Recordset& record) { record.setField(F423::signalling, code); });
        if (code >= 0 && code < int(kSignallingDevices.size()))
            setDevice(port, kSignallingDevices[size_t(code)]);
    }
    return true;
}

// MMC 427: a row per pair; the first port's record shows (text 1 when it has none).
void fill427(MmcContext& context)
{
    FieldCell wiring = CodeCell(0, {}, ShowsEmpty());
    wiring.noRecord = ShowsListText(kShownWithoutRecord427);
    FillTrunkColumns(context, {At(kOptionColumn427, F427::wiring, wiring)});
}

// The pairs on the sheet are written anew: the records of both ports of every row are
// replaced, each with the row's code and the device code that follows from it. The records of
// pairs the sheet does not show (ports numbered only in the other tenant) are kept.
bool save427(MmcContext& context)
{
    GridModel& grid = context.grid();
    QSet<int> shown;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        shown.insert(PortOfRow(grid, row));
        shown.insert(SecondPortOfPairRow(grid, row));
    }
    for (const int port : shown)
        gDbConfig->execute(QStringLiteral("DELETE * FROM 427 WHERE port_no = ?"), {port});
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 427"));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int code = CodeOfListText(context, vb::Trim(grid.textMatrix(row, kOptionColumn427)));
        for (const int port : {PortOfRow(grid, row), SecondPortOfPairRow(grid, row)}) {
            table->addNew();
            table->setField(F427::port_no, port);
            table->setField(F427::wiring, code);
            table->update();
            setDevice(port, code == 0 ? kTwoWireDevice : kFourWireDevice);
        }
    }
    return true;
}

} // namespace

void RegisterTrunkDeviceSheets()
{
    RegisterMmc(423, {.fill = fill423, .save = save423, .listPorts = PortsOnCards([](int card) { return card == 70; })});
    RegisterMmc(427, {.fill = fill427, .save = save427, .listPorts = ListPortPairs});
}

} // namespace q40
