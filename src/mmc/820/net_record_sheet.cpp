// MMC 830: the system's network record down column 1 (rows 1-20 by database version):
// addresses, two options, the signalling port and the hardware address, which the sheet only
// shows. An on-line save asks whether to end the session once the system has the record.
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "sheet/sheet_globals.h"

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kHardwareRow = 14;
constexpr int kConfirmField = F830::online_confirm;
constexpr int kQuestionText = 2330;
constexpr int kQuestionTitle = 2331;
// The system's own fields, which no row feeds: kept by a save (the record is rewritten).
const std::vector<int> kKeptFields = {F830::reserved41, F830::row14_mac1, F830::row14_mac2, F830::row14_mac3,
                                      F830::row14_mac4, F830::row14_mac5, F830::row14_mac6};

FieldCell address(int row, int field, int minVersion = 0)
{
    return {.at = row, .field = field, .codec = FieldCodec::Address, .minVersion = minVersion};
}

// The rows the save writes; row 14 (fields 50-55) is shown only.
const std::vector<FieldCell>& savedCells()
{
    static const std::vector<FieldCell> cells = {
        address(1, F830::row1_addr1),
        address(2, F830::row2_addr1),
        address(3, F830::row3_addr1),
        {.at = 4, .field = F830::row4_code, .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0), .emptyStores = 0},
        address(5, F830::row5_addr1),
        {.at = 6, .field = F830::row6_high, .codec = FieldCodec::Pair, .notSet = ShowsDefaultText(6), .emptyStores = 0},
        address(7, F830::row7_addr1),
        address(8, F830::row8_addr1),
        address(9, F830::row9_addr1),
        address(10, F830::row10_addr1),
        {.at = 11, .field = F830::row11_code, .codec = FieldCodec::Option, .base = 10, .notSet = ShowsListText(10), .emptyStores = 0},
        address(12, F830::row12_addr1),
        address(13, F830::row13_addr1),
        address(15, F830::row15_addr1, 262),
        address(16, F830::row16_addr1, 410),
        address(17, F830::row17_addr1, 410),
        address(18, F830::row18_addr1, 410),
        address(19, F830::row19_addr1, 410),
        address(20, F830::row20_addr1, 410),
    };
    return cells;
}

const FieldCell kHardwareCell = {.at = kHardwareRow, .field = F830::row14_mac1, .codec = FieldCodec::Hex};

void fillNetworkRecord(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    FillItemCells(context, record, kValueCol, savedCells());
    FillItemCells(context, record, kValueCol, {kHardwareCell});
    grid.setRowHeightMin(0);
    std::vector<int> hidden;
    if (gDbVersion > 245)
        hidden.push_back(6);
    if (gDbVersion > 409)
        hidden.insert(hidden.end(), {9, 10, 17, 18, 19, 20});
    // The table of a file older than V4.10 holds the first three addresses only.
    for (const FieldCell& cell : savedCells()) {
        if (cell.field >= context.table().fieldCount())
            hidden.push_back(cell.at);
    }
    for (const int row : hidden) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    }
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

// On-line, the user decides whether the session ends once the system has the record.
bool endSessionAfterSave()
{
    if (!gOnLine)
        return false;
    return dialogs::dialogs().messageBox(LoadTitleString(kQuestionText), LoadTitleString(kQuestionTitle),
                                         dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNo)
           == dialogs::MsgResult::Yes;
}

bool saveNetworkRecord(MmcContext& context)
{
    db::Recordset& table = context.table();
    std::vector<QVariant> kept;
    if (const db::Recordset* old = FirstRecord(table)) {
        for (const int field : kKeptFields)
            kept.push_back(field < old->fieldCount() ? old->field(field) : QVariant());
    }
    gDisconnectAfter830 = false;
    DeleteAllRecords(context);
    table.addNew();
    StoreItemCells(context, table, kValueCol, savedCells());
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kKeptFields[i] < table.fieldCount())
            table.setField(kKeptFields[i], kept[i]);
    }
    const bool endSession = endSessionAfterSave();
    if (kConfirmField < table.fieldCount())
        table.setField(kConfirmField, endSession ? 1 : 0);
    table.update();
    gDisconnectAfter830 = endSession;
    return true;
}

} // namespace

void RegisterNetworkRecordSheet()
{
    RegisterMmc(830, {.fill = fillNetworkRecord,
                      .save = saveNetworkRecord,
                      .printLayout = OwnPrint(NetPrintOf830()),
                      .sendEndsSession = [] { return gDisconnectAfter830; },
                      .hint = 9409,
                      .shownToEveryTenant = true,
                      .rules = RulesOf830()});
}

} // namespace q40
