// MMC 846 and 849: per-port record sheets of the wireless stations.
//   846: fourteen settings per port in columns 2-15; wireless mode 2 hides columns 4 and 5;
//   849: the wireless LAN card row ("YNT", port 0) with its on/off choice (page 0) and the port
//        rows with their option (page 1); the option cell is emptied after each save.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/request_list.h"
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmc/845/group_845.h"
#include "mmc/845/wireless_mode.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

constexpr int kShownHeight = 350;
constexpr int kTextNone = 10000;   // "NONE": a value not set

// ---- MMC 846
constexpr int kCodeCol846 = 15;      // four half-bytes of fields 25 and 26
constexpr int kCodeFirstField = F846::passcode25;

std::vector<FieldCell> cells846()
{
    using enum FieldCodec;
    const auto onOff = [](int col, int field, int base) {
        return FieldCell{.at = col, .field = field, .codec = Option, .base = base, .notSet = ShowsListText(base), .emptyStores = 0, .onOff = true};
    };
    const auto fromOne = [](int col, int field) {
        return FieldCell{.at = col, .field = field, .codec = Number, .shownOffset = 1};
    };
    return {
        onOff(2, F846::registered, 0),
        onOff(3, F846::roaming, 10),
        fromOne(4, F846::zone),
        fromOne(5, F846::cell),
        onOff(6, F846::encryption, 0),
        {.at = 7, .field = F846::power, .codec = Number},
        {.at = 8, .field = F846::addr7, .codec = Address},
        {.at = 9, .field = F846::mac11, .codec = HexLoose, .noRecord = ShowsEmpty()},
        {.at = 10, .field = F846::phone_name, .codec = Text, .emptyStores = StoresNull()},
        {.at = 11, .field = F846::user_name, .codec = Text, .emptyStores = StoresNull()},
        {.at = 12, .field = F846::extension_name, .codec = Text, .emptyStores = StoresNull()},
        {.at = 13, .field = F846::serial20, .codec = Quad, .notSet = ShowsLiteral(QStringLiteral("0")), .emptyStores = 0, .noRecord = ShowsEmpty()},
        // Not set shows "NONE" (text 10000), which stores 255 again; a port without a record
        // shows the default codec.
        {.at = 14, .field = F846::codec, .codec = Option, .base = 20, .notSet = ShowsLanguageText(kTextNone), .emptyStores = 255, .noRecord = ShowsDefaultText(14), .maxCode = 1, .notSetTextEmpties = true},
    };
}

bool byteSet(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return !v.isNull() && ok && n >= 0 && n < 255;
}

// Column 15: the four half-bytes of fields 25 and 26 in decimal, one after the other.
void fillCode846(MmcContext& context, int row, const db::Recordset* record)
{
    GridModel& grid = context.grid();
    const QString notSet = context.itemDefault ? GetItemText(*context.itemDefault, kCodeCol846) : QString();
    if (!record || record->fieldCount() <= kCodeFirstField + 1 || !byteSet(record->field(kCodeFirstField)) || !byteSet(record->field(kCodeFirstField + 1))) {
        grid.setTextMatrix(row, kCodeCol846, notSet);
        return;
    }
    const int high = record->field(kCodeFirstField).toInt();
    const int low = record->field(kCodeFirstField + 1).toInt();
    grid.setTextMatrix(row, kCodeCol846, QStringLiteral("%1%2%3%4").arg(high / 16).arg(high % 16).arg(low / 16).arg(low % 16));
}

// Each of the first four characters is a digit (anything else, or a missing one, counts 0); a
// cell without any character is not set.
void storeCode846(MmcContext& context, int row, db::Recordset& record)
{
    const QString text = context.grid().textMatrix(row, kCodeCol846);
    if (text.isEmpty()) {
        record.setField(kCodeFirstField, 255);
        record.setField(kCodeFirstField + 1, 255);
        return;
    }
    const auto digit = [&text](int i) { return i < text.size() && text[i].isDigit() ? text[i].digitValue() : 0; };
    record.setField(kCodeFirstField, digit(0) * 16 + digit(1));
    record.setField(kCodeFirstField + 1, digit(2) * 16 + digit(3));
}

void fill846(MmcContext& context)
{
    static const PortRecordSheet sheet{.cells = cells846(), .afterFill = fillCode846, .beforeStore = {}, .afterStore = {}};
    FillPortRecords(context, sheet);
    if (gWirelessMode == kWirelessModeOff) {
        GridModel& grid = context.grid();
        grid.setColWidthMin(0);
        for (const int col : {4, 5})
            if (col < grid.cols())
                grid.setColWidth(col, 0);
    }
}

bool save846(MmcContext& context)
{
    static const PortRecordSheet sheet{.cells = cells846(), .afterFill = {}, .beforeStore = storeCode846, .afterStore = {}};
    return SavePortRecords(context, sheet);
}

// ---- MMC 849
constexpr int kOnOffCol849 = 2;
constexpr int kOptionCol849 = 3;
constexpr int kCardRow = 1;    // the "YNT" row, port 0
constexpr int kColWidth849 = 2000;

const PortRecordSheet& sheet849()
{
    static const PortRecordSheet sheet{
        .cells = {{.at = kOnOffCol849, .field = F849::on_off, .codec = FieldCodec::Option, .base = 10, .notSet = ShowsListText(10), .emptyStores = 0, .onOff = true},
                  {.at = kOptionCol849, .field = F849::option, .codec = FieldCodec::Option, .base = 20, .emptyStores = 0, .minCode = 1}},
        .afterFill = {},
        .beforeStore = {},
        // The option is a command: the cell is emptied once it was stored.
        .afterStore = [](MmcContext& context, int row) { context.grid().setTextMatrix(row, kOptionCol849, QString()); },
    };
    return sheet;
}

// Page 0 shows the card row and its on/off column, page 1 the port rows and their option.
void showPage849(MmcContext& context)
{
    GridModel& grid = context.grid();
    const bool cardPage = context.group == 0;
    grid.setRowHeightMin(0);
    grid.setColWidthMin(0);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setRowHeight(row, (row <= kCardRow) == cardPage ? kShownHeight : 0);
    for (int col = grid.fixedCols(); col < grid.cols(); ++col)
        grid.setColWidth(col, (col == kOptionCol849) != cardPage ? kColWidth849 : 0);
}

void fill849(MmcContext& context)
{
    FillPortRecords(context, sheet849());
    showPage849(context);
}

bool save849(MmcContext& context)
{
    return SavePortRecords(context, sheet849());
}

// MMC 846 lists every selected port, numbered or not.
void listSelectedPorts(GridModel& grid, db::Recordset& ports, int tenant)
{
    for (; !ports.eof(); ports.moveNext()) {
        const int port = ports.field(F724::port_no).toInt();
        if (IsInRequestList(port))
            AppendPortRow(grid, QString::number(port), StationNumberOfRecord(ports, tenant));
    }
}

// MMC 849 starts with the row of the card, then lists its ports as most sheets do.
void listCardAndPorts(GridModel& grid, db::Recordset& ports, int tenant)
{
    AppendPortRow(grid, QStringLiteral("0"), QStringLiteral("YNT"));
    ListNumberedPorts(grid, ports, tenant);
}

} // namespace

void RegisterWirelessPortSheets()
{
    RegisterMmc(846, {.fill = fill846,
                      .save = save846,
                      .listPorts = listSelectedPorts,
                      .printLayout = OwnPrint(NetPrintOf846()),
                      .transfer = TransferOfWirelessItem(),
                      .closedNow = ClosedWithoutWirelessOption,
                      .rules = RulesOf846()});
    RegisterMmc(849, {.fill = fill849,
                      .save = save849,
                      .layOut = TextEntries(8743, 8744),
                      .listPorts = listCardAndPorts,
                      .printLayout = OwnPrint(NetPrintOf849()),
                      .transfer = TransferOfWirelessItem(),
                      .buttonsOff = {SheetButton::Print},
                      .closedNow = ClosedWithoutWirelessOption,
                      .rules = RulesOf849()});
}

} // namespace q40
