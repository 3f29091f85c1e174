// MMC 848: the port address list. Page 0 lists 120 entries of a station and its IP address
// (records item 0), page 1 40 entries of a hardware address (item 1, shown only). An entry's
// port is stored as its offset from the port base of the database version (272 from V4.10,
// 304 before). The save rewrites the item 0 entries from page 0; page 1 writes nothing.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/net_codecs.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmc/845/wireless_mode.h"
#include "mmc/common/cell_refusal.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

namespace Text {
constexpr int NoStation = 31404;   // "%1" is the number of no station.
constexpr int NoAddress = 31100;   // "%1" is no IP address ...
} // namespace Text

constexpr int kStationCol = 1;
constexpr int kAddressCol = 2;
constexpr int kHardwareCol = 3;
constexpr int kPortField = F848::port;
constexpr int kAddressField = F848::addr4;
constexpr int kNoPort = 255;

struct PageShape {
    int rows;
    int stationWidth;
    int addressWidth;
    int hardwareWidth;
};
PageShape shapeOf(int group)
{
    return group == 1 ? PageShape{41, 0, 0, 2000} : PageShape{121, 1000, 2000, 0};
}

// The text that names no port: code 0 of the MMC's value list, in the fill, the save and the
// cell's list alike.
QString noPortText(MmcContext& context)
{
    return context.itemSelect ? GetItemText(*context.itemSelect, 0) : QString();
}

QString stationOf(MmcContext& context, const db::Recordset& entry)
{
    bool ok = false;
    const int offset = entry.field(kPortField).toInt(&ok);
    if (entry.field(kPortField).isNull() || !ok || offset == kNoPort)
        return noPortText(context);
    return GetNumberOfPort(offset + gMmc844PortBase, context.tenant);
}

void fill848(MmcContext& context)
{
    GridModel& grid = context.grid();
    const PageShape shape = shapeOf(context.group);
    grid.setRows(shape.rows);
    grid.setColWidth(kStationCol, shape.stationWidth);
    grid.setColWidth(kAddressCol, shape.addressWidth);
    grid.setColWidth(kHardwareCol, shape.hardwareWidth);
    db::Recordset& table = context.table();
    const int item = context.group == 1 ? 1 : 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        table.findFirst(db::Criteria::eq(QStringLiteral("item"), item) && db::Criteria::eq(QStringLiteral("index"), row - 1));
        if (table.noMatch()) {
            grid.setTextMatrix(row, kStationCol, noPortText(context));
            grid.setTextMatrix(row, kAddressCol, QString());
            grid.setTextMatrix(row, kHardwareCol, QString());
            continue;
        }
        grid.setTextMatrix(row, kStationCol, stationOf(context, table));
        std::vector<QVariant> bytes;
        for (int f = kAddressField; f < kAddressField + (item == 1 ? 6 : 4); ++f)
            bytes.push_back(f < table.fieldCount() ? table.field(f) : QVariant());
        if (item == 1)
            grid.setTextMatrix(row, kHardwareCol, netcodec::HexBytesText(bytes));
        else
            grid.setTextMatrix(row, kAddressCol, netcodec::AddressText(bytes).value_or(QString()));
    }
}

struct Entry {
    int port = kNoPort;
    std::optional<std::array<int, 4>> address;
};

// Every row is read before anything is deleted: an unknown station or a bad address refuses the
// save with the list as it was.
std::vector<Entry> readEntries(MmcContext& context)
{
    GridModel& grid = context.grid();
    const QString none = noPortText(context);
    std::vector<Entry> entries;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        Entry entry;
        const QString station = grid.textMatrix(row, kStationCol).trimmed();
        if (!station.isEmpty() && grid.textMatrix(row, kStationCol) != none) {
            const int port = GetPortOfNumber(station, context.tenant);
            const int offset = port - gMmc844PortBase;
            if (port < 0 || offset < 0 || offset >= kNoPort)
                RefuseCell(CellName(grid, row, kStationCol), LoadTitleString(Text::NoStation).arg(station));
            entry.port = offset;
        }
        const QString address = grid.textMatrix(row, kAddressCol).trimmed();
        try {
            entry.address = netcodec::AddressOctets(address);
        } catch (const ConversionError&) {
            RefuseCell(CellName(grid, row, kAddressCol), LoadTitleString(Text::NoAddress).arg(address));
        }
        entries.push_back(entry);
    }
    return entries;
}

bool save848(MmcContext& context)
{
    if (context.group != 0)
        return true;   // the hardware addresses are the system's: shown only
    const std::vector<Entry> entries = readEntries(context);
    gDbConfig->execute(QStringLiteral("DELETE * FROM 848 WHERE item = 0"));
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 848 WHERE item = 0"));
    for (size_t i = 0; i < entries.size(); ++i) {
        table->addNew();
        table->setField(F848::item, 0);
        table->setField(F848::index, int(i));
        table->setField(kPortField, entries[i].port);
        for (int b = 0; b < 4; ++b)
            table->setField(kAddressField + b, entries[i].address ? QVariant((*entries[i].address)[size_t(b)]) : QVariant());
        table->update();
    }
    table->close();
    return true;
}

} // namespace

void RegisterPortAddressSheet()
{
    RegisterMmc(848, {.fill = fill848,
                      .save = save848,
                      .layOut = TextEntries(8741, 8741),
                      .printKeyIndex = 0,
                      .printLayout = OwnPrint(NetPrintOf848()),
                      .transfer = TransferOfWirelessItem(),
                      .hint = 9409,
                      .closedNow = ClosedWithoutWirelessOption,
                      .shownToEveryTenant = true,
                      .rules = RulesOf848()});
}

} // namespace q40
