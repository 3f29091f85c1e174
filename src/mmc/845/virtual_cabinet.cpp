// MMC 857: the virtual cabinet, one row per card place (logical cabinet shown from 3, slot from
// 1) with its card and its second choice. A place owns eight ports (240 + 48 x cabinet + 8 x
// slot on); the save gives them their devices by the rule of mmc/common/virtual_port_device.h
// (the place's card, refined by a port type of the port's own) in the number plan (724) and the
// port table (8061).
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_device.h"
#include "core/virtual_cabinet.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/virtual_port_device.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include <cmath>

namespace q40 {

namespace {

namespace Text {
constexpr int NoPlace = 31405;   // "%1" is no place of the virtual cabinet.
} // namespace Text

constexpr int kNotSet = 255;
constexpr int kFirstCabinetShown = 3;

std::optional<int> byteOf(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    if (v.isNull() || !v.isValid() || !ok || n < 0 || n >= kNotSet)
        return std::nullopt;
    return n;
}

void fill857(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    auto places = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 857 ORDER BY lpno, slot"));
    for (; !places->eof(); places->moveNext()) {
        const auto cabinet = byteOf(places->field(F857::lpno));
        if (!cabinet)
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(*cabinet + kFirstCabinetShown));
        const auto slot = byteOf(places->field(F857::slot));
        grid.setTextMatrix(row, 1, slot ? QString::number(*slot + 1) : QString());
        const auto card = byteOf(places->field(F857::card));
        grid.setTextMatrix(row, 2, card ? OptionText(context, *card, 0) : QString());
        grid.setTextMatrix(row, 3, OptionText(context, places->field(F857::state), 0));
    }
    places->close();
}

struct Place {
    int cabinet;
    int slot;
    int card;
    int state;
};

int numberOfCell(MmcContext& context, int row, int col, int shownFrom, int last)
{
    const QString text = context.grid().textMatrix(row, col).trimmed();
    const double n = vb::Val(text) - shownFrom;
    if (n < 0 || n > last || n != std::floor(n))
        RefuseCell(CellName(context.grid(), row, col), LoadTitleString(Text::NoPlace).arg(text));
    return int(n);
}

bool save857(MmcContext& context)
{
    GridModel& grid = context.grid();
    std::vector<Place> places;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        places.push_back({numberOfCell(context, row, 0, kFirstCabinetShown, 3), numberOfCell(context, row, 1, 1, 5),
                          OptionCode(context, grid.textMatrix(row, 2), 0), OptionCode(context, grid.textMatrix(row, 3), 0)});
    }
    const VirtualPortDevices devices(*gDbConfig);   // the ports' own types, read before anything is written
    DeleteAllRecords(context);
    for (const Place& place : places) {
        AddRecord(context.table(), [&place](db::Recordset& record) {
            record.setField(F857::lpno, place.cabinet);
            record.setField(F857::slot, place.slot);
            record.setField(F857::card, place.card);
            record.setField(F857::state, place.state);
        });
        const int first = FirstPortOfVirtualPlace(place.cabinet, place.slot);
        for (int port = first; port < first + kVirtualPortsPerPlace; ++port) {
            if (const auto device = devices.deviceOf(port, place.card, devices.typesOf(port)))
                SetDeviceCodeWherePresent(*gDbConfig, port, *device);
        }
    }
    return true;
}

} // namespace

void RegisterVirtualCabinetSheet()
{
    RegisterMmc(857, {.fill = fill857,
                      .save = save857,
                      .printLayout = OwnPrint(PrintOf857()),
                      .newFile = Init_VirtualCabinet,
                      .rules = RulesOf857()});
}

} // namespace q40
