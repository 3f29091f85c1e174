// MMC 840, 842 and 844: the IP station ports, their SIP phone information and their phone type.
// One row per port, one record per port keyed by port_no.
#include "core/applicability.h"
#include "core/port_device.h"
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/virtual_port_device.h"
#include "platform/db/database.h"
#include "core/globals.h"

namespace q40 {

namespace {

constexpr int kVersionNotSet = 394;   // language text of a version not set

// ---- MMC 840: columns 2-22
std::vector<FieldCell> stationCells()
{
    using enum FieldCodec;
    const auto list = [](int col, int field, int base, int notSetText, int emptyStores) {
        return FieldCell{.at = col, .field = field, .codec = Option, .base = base, .notSet = ShowsListText(notSetText), .emptyStores = emptyStores};
    };
    return {
        {.at = 2, .field = F840::addr1_1, .codec = Address},
        {.at = 3, .field = F840::mac5, .codec = HexLoose},
        {.at = 4, .field = F840::name, .codec = Text, .emptyStores = StoresNull()},
        {.at = 5, .field = F840::short_name, .codec = Text, .emptyStores = StoresNull()},
        list(6, F840::opt13, 0, 0, 0),
        list(7, F840::opt14, 10, 10, 0),
        list(8, F840::opt15, 20, 21, 1),
        list(9, F840::opt16, 30, 31, 1),
        list(10, F840::opt17, 30, 32, 1),   // the list of column 9, another not-set text
        {.at = 11, .field = F840::flags, .codec = Bits, .notSet = ShowsDefaultText(11), .emptyStores = 0, .notSetValue = 0},
        {.at = 12, .field = F840::pair19, .codec = Pair, .notSet = ShowsDefaultText(12), .emptyStores = 0, .byteNotSet = true},
        {.at = 13, .field = F840::pair21, .codec = Pair, .notSet = ShowsDefaultText(13), .emptyStores = 0, .byteNotSet = true},
        {.at = 14, .field = F840::version_major, .codec = DecimalVersion, .notSet = ShowsLanguageText(kVersionNotSet), .noRecord = ShowsEmpty()},
        {.at = 15, .field = F840::profile, .codec = Option, .base = 100, .notSet = ShowsListText(148), .emptyStores = 48, .minCode = 1, .maxCode = 95},
        list(16, F840::opt26, 40, 40, 0),
        list(17, F840::opt27, 50, 50, 0),
        {.at = 18, .field = F840::opt28, .codec = Option, .base = 60, .notSet = ShowsDefaultText(18), .emptyStores = 0},
        {.at = 19, .field = F840::opt29, .codec = Option, .base = 70, .notSet = ShowsDefaultText(19), .emptyStores = 0},
        {.at = 20, .field = F840::addr2_30, .codec = Address},
        list(21, F840::opt34, 80, 80, 0),
        {.at = 22, .field = F840::opt35, .codec = Option, .base = 90, .notSet = ShowsListText(90), .emptyStores = 0, .minVersion = 262},
    };
}

// ---- MMC 842: columns 2-10; column 10 is shown only
std::vector<FieldCell> sipPhoneCells()
{
    using enum FieldCodec;
    return {
        {.at = 2, .field = F842::kind, .codec = Option, .notSet = ShowsListText(1), .emptyStores = 1},
        {.at = 3, .field = F842::addr2, .codec = Address},
        {.at = 4, .field = F842::user_id, .codec = Text},
        {.at = 5, .field = F842::auth_id, .codec = Text},
        {.at = 6, .field = F842::display_name, .codec = Text},
        {.at = 7, .field = F842::opt9, .codec = Option, .base = 10, .notSet = ShowsListText(11), .emptyStores = 1},
        {.at = 8, .field = F842::opt10, .codec = Option, .base = 20, .notSet = ShowsListText(20), .emptyStores = 0},
        {.at = 9, .field = F842::opt11, .codec = Option, .base = 30, .notSet = ShowsListText(30), .emptyStores = 0},
        {.at = 10, .field = F842::opt12, .codec = Option, .base = 40, .notSet = ShowsListText(40), .noRecord = ShowsEmpty(), .readOnly = true},
    };
}

// A port without a record offers its station number in the three texts.
void stationNumberAsTexts(MmcContext& context, int row, const db::Recordset* record)
{
    if (record)
        return;
    GridModel& grid = context.grid();
    for (int col = 4; col <= 6 && col < grid.cols(); ++col)
        grid.setTextMatrix(row, col, grid.textMatrix(row, 1));
}

// ---- MMC 844: the phone type of column 2, and the port's device code that follows it by the
// rule the virtual cabinet follows too (mmc/common/virtual_port_device.h): a type not set leaves
// the device of the card at the port's place.
constexpr int kTypeField = F844::ZEF_TYPE;
constexpr int kTypeCol = 2;
constexpr int kPhoneTypes = 3;

std::vector<FieldCell> phoneTypeCells()
{
    // The stored code is shown as it is: 255 shows the list's text 255 (none: empty).
    return {{.at = kTypeCol, .field = kTypeField, .codec = FieldCodec::Option, .notSet = ShowsListText(255), .emptyStores = 255, .noRecord = ShowsListText(0)}};
}

// A port without a record shows the type of the device it holds, so that saving it unchanged
// keeps its device (an IP port of the virtual cabinet holds its card's device).
void typeOfHeldDevice(MmcContext& context, int row, const db::Recordset* record)
{
    if (record || !context.itemSelect)
        return;
    auto plan = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), {PortOfRow(context.grid(), row)});
    if (plan->eof())
        return;
    for (int type = 0; type < kPhoneTypes; ++type) {
        if (DeviceOfPhoneType(type) == plan->field(F724::Device).toInt()) {
            context.grid().setTextMatrix(row, kTypeCol, GetItemText(*context.itemSelect, type));
            return;
        }
    }
}

// The rows are stored with each port's device following its type.
bool savePhoneTypes(MmcContext& context)
{
    const VirtualPortDevices devices(*gDbConfig);
    const PortRecordSheet sheet{
        .cells = phoneTypeCells(),
        .afterFill = {},
        .beforeStore =
            [&devices](MmcContext& context, int row, db::Recordset& record) {
                const int port = PortOfRow(context.grid(), row);
                const QVariant stored = record.field(kTypeField);
                const std::optional<int> type = stored.isNull() ? std::nullopt : std::optional<int>(stored.toInt());
                // A port missing from 724 or 8061 is passed over for that table; no other port is touched.
                if (const auto device = devices.deviceOf(port, devices.cardOf(port), {.extension = std::nullopt, .phone = type}))
                    SetDeviceCodeWherePresent(*gDbConfig, port, *device);
            },
        .afterStore = {},
    };
    return SavePortRecords(context, sheet);
}

} // namespace

void RegisterIpStationSheets()
{
    RegisterMmc(840, With(PortRecordProcs({.cells = stationCells()}), [](MmcProcs& procs) {
                    procs.printLayout = OwnPrint(NetPrintOf840());
                    procs.hint = 9409;
                    procs.rules = RulesOf840();
                }));
    RegisterMmc(842, With(PortRecordProcs({.cells = sipPhoneCells(), .afterFill = stationNumberAsTexts}),
                          [](MmcProcs& procs) {
                              procs.printLayout = OwnPrint(NetPrintOf842());
                              procs.hint = 9409;
                          }));
    RegisterMmc(844, With(PortRecordProcs({.cells = phoneTypeCells(), .afterFill = typeOfHeldDevice}),
                          [](MmcProcs& procs) {
                              procs.save = savePhoneTypes;
                              procs.printLayout = OwnPrint(NetPrintOf844());
                              procs.rules = RulesOf844();
                          }));
}

} // namespace q40
