// The per-tenant code lists: authorisation codes (707, saved sorted and without gaps), account
// codes (708, edited in place), the three pages of routing codes (709, 7091, 7092: sorted, the
// third page with a station entry) and the code table (710, 2000 entries with two settings).
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmc/700/texts_700.h"
#include "mmc/common/cell_refusal.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "mmc/700/reports_700.h"
#include "sheet/exception_lists.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"
#include "sheet/sheet_window.h"
#include "link/link_session.h"
#include "mmc/700/import_700.h"
#include <array>

namespace q40 {

using namespace mmc700;

namespace {

RecordKeys tenantEntry(MmcContext& context, int entry)
{
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("entry_no"), entry}};
}

// ---- MMC 707: grid row r is entry r - 1; column 1 the code, column 2 its class from 1.

void fillAuthCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const bool found = FindKeyedRecord(table, tenantEntry(context, row - 1));
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F707::auth_code)) : QString());
        const QString number = found ? PlusOneText(table.field(F707::cos)) : QString();
        grid.setTextMatrix(row, 2, number.isEmpty() ? QStringLiteral("1") : number);
    }
}

bool saveAuthCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context, QStringLiteral("tenant_no"), context.tenant);
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, 1);
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (IsBlank(grid.textMatrix(row, 1)))
            continue;
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F707::entry_no, entry);
            record.setField(F707::tenant_no, context.tenant);
            record.setField(F707::auth_code, vb::Trim(grid.textMatrix(row, 1)));
            const QString number = grid.textMatrix(row, 2);
            record.setField(F707::cos, IsBlank(number) ? 0 : CellValue(number) - 1);
        });
        ++entry;
    }
    if (entry == 0) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F707::entry_no, 0);
            record.setField(F707::tenant_no, context.tenant);
            record.setField(F707::auth_code, QString());
            record.setField(F707::cos, 0);
        });
    }
    return true;
}

// ---- MMC 708: grid row r is entry r - 1; column 1 the code. Every row keeps its record.

void fillAccountCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const bool found = FindKeyedRecord(table, tenantEntry(context, row - 1));
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F708::code)) : QString());
    }
}

bool saveAccountCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const RecordKeys keys = {{QStringLiteral("tenant_no"), context.tenant},
                                 {QStringLiteral("entry_no"), CellValue(grid.textMatrix(row, 0)) - 1}};
        EditOrAddRecord(
            table, FindKeyedRecord(table, tenantEntry(context, row - 1)),
            [&keys](db::Recordset& record) {
                for (const auto& [field, value] : keys)
                    record.setField(field, value);
            },
            [&](db::Recordset& record) { record.setField(F708::code, vb::Trim(grid.textMatrix(row, 1))); });
    }
    return true;
}

// ---- MMC 709, 7091, 7092: the page (group index) sets the rows; page 2 ends with the
// station entry 200, whose port is stored as four digits.

constexpr int kStationEntry = 200;
// The three pages are tables of one layout.
static_assert(F709::code == F7091::code && F709::code == F7092::code && F709::entry_no == F7091::entry_no && F709::entry_no == F7092::entry_no);
constexpr int kStationLabelText = 200;

int rowsOfPage(int page)
{
    switch (page) {
    case 0: return 6;
    case 1: return 11;
    case 2: return 10;
    default: return -1;
    }
}

QString stationLabel()
{
    auto texts = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM mmc_text WHERE mmc_no = 709"));
    return GetItemText(*texts, kStationLabelText);
}

bool isStationRow(const MmcContext& context, int row)
{
    return context.group == 2 && row == context.sheet.grdForm().rows() - 1;
}

void fillRoutingCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    if (const int rows = rowsOfPage(context.group); rows > 0)
        grid.setRows(rows);
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (isStationRow(context, row)) {
            grid.setTextMatrix(row, 0, stationLabel());
            const bool found = FindKeyedRecord(table, tenantEntry(context, kStationEntry));
            const QString port = found ? TextOf(table.field(F709::code)) : QString();
            grid.setTextMatrix(row, 1, port.isEmpty() ? QString() : GetNumberOfPort(int(CellValue(port)), context.tenant));
            continue;
        }
        grid.setTextMatrix(row, 0, QString::number(row));
        const bool found = FindKeyedRecord(table, tenantEntry(context, row - 1));
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F709::code)) : QString());
    }
}

bool saveRoutingCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context, QStringLiteral("tenant_no"), context.tenant);
    const int lastCodeRow = context.group == 2 ? grid.rows() - 2 : grid.rows() - 1;
    // The codes are ordered as they were typed, in the grid's text order.
    SortGridByColumn(grid, grid.fixedRows(), lastCodeRow, 1);
    int entry = 0;
    auto add = [&](int entryNo, const QString& text) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F709::tenant_no, context.tenant);
            record.setField(F709::entry_no, entryNo);
            record.setField(F709::code, text);
        });
    };
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString code = vb::Trim(grid.textMatrix(row, 1));
        if (isStationRow(context, row)) {
            grid.setTextMatrix(row, 0, stationLabel());
            if (code.isEmpty())
                continue;
            const int port = GetPortOfNumber(code, context.tenant);
            // No port of the tenant has the number: refused, never stored as a broken port text.
            if (port < 0)
                RefuseCell(CellName(grid, row, 1), LoadTitleString(Text700::NoStationOfTenant).arg(code));
            add(kStationEntry, vb::Right(QStringLiteral("0000") + QString::number(port), 4));
            continue;
        }
        grid.setTextMatrix(row, 0, QString::number(row));
        if (code.isEmpty())
            continue;
        add(entry, code);
        ++entry;
    }
    if (entry == 0)
        add(0, QString());
    grid.select(0, 0, 0, 0);
    return true;
}

// ---- MMC 710: rows 1-2000 are entries 0-1999; column 1 the code, 2 the first setting,
// 3 the second setting shown from 1.

constexpr int kCodeTableRows = 2000;

void fillCodeTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const QString defaults[] = {DefaultText(context, 1), DefaultText(context, 2), DefaultText(context, 3)};
    for (int row = 1; row <= kCodeTableRows && row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        if (!FindKeyedRecord(table, tenantEntry(context, row - 1))) {
            for (int col = 1; col <= 3; ++col)
                grid.setTextMatrix(row, col, defaults[col - 1]);
            continue;
        }
        grid.setTextMatrix(row, 1, TextOf(table.field(F710::code)));
        grid.setTextMatrix(row, 2, ByteText(table.field(F710::setting1)));
        grid.setTextMatrix(row, 3, PlusOneText(table.field(F710::setting2)));
    }
}

bool saveCodeTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context, QStringLiteral("tenant_no"), context.tenant);
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, 1);
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (IsBlank(grid.textMatrix(row, 1))) {
            // A row without a code holds nothing: its settings go too.
            for (int col = 2; col < grid.cols(); ++col)
                grid.setTextMatrix(row, col, QString());
            continue;
        }
        AddRecord(context, [&](db::Recordset& record) {
            const QString first = grid.textMatrix(row, 2);
            const QString second = grid.textMatrix(row, 3);
            record.setField(F710::entry_no, entry);
            record.setField(F710::tenant_no, context.tenant);
            record.setField(F710::code, vb::Trim(grid.textMatrix(row, 1)));
            record.setField(F710::setting1, IsBlank(first) ? kByteNotSet : CellValue(first));
            record.setField(F710::setting2, IsBlank(second) ? 0 : CellValue(second) - 1);
        });
        ++entry;
    }
    if (entry == 0) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F710::entry_no, 0);
            record.setField(F710::tenant_no, context.tenant);
            record.setField(F710::code, QVariant());
            record.setField(F710::setting1, kByteNotSet);
            record.setField(F710::setting2, kByteNotSet);
        });
    }
    return true;
}

// The three pages of routing codes and the items that bring each from the system.
struct RoutingPage {
    int mmc;
    int itemId;
    MmcEditRules (*rules)();
};
constexpr std::array<RoutingPage, 3> kRoutingPages = {
    {{709, 112, RulesOf709}, {7091, 113, RulesOf7091}, {7092, 114, RulesOf7092}}};
constexpr int kTextLoadFailed = 2309;   // the system did not send the page (title 2308)
constexpr int kTextLoadFailedTitle = 2308;

// The group selector switches the window between the pages. Edits are saved (and sent,
// on-line) through the Save command first; on-line the chosen page is read from the system.
void switchRoutingPage(SheetWindow& window)
{
    const ShownSlice shown = ShownSliceOf(window);
    if (window.sheetChanged()) {
        const dialogs::MsgResult answer = AskWhatTheSheetOwes(window, dialogs::MsgButtons::YesNo);
        if (answer == dialogs::MsgResult::Cancel) {
            // Edits that a file opened read-only cannot take, kept as the user chose.
            SetSelectorBack(window.cboGroup(), shown.group);
            return;
        }
        if (answer == dialogs::MsgResult::Yes && window.tbrChild().buttonEnabled(SheetButton::Save)) {
            const SaveOutcome outcome = SaveSheet(window);
            if (!IsOpenWindow(&window))
                return;   // the send ended the session, which closed the window
            // The page whose send is owed stays shown, so that a later Save sends that page.
            if (SaveHoldsBack(outcome)) {
                SetSelectorBack(window.cboGroup(), shown.group);
                return;
            }
        }
        window.setSheetChanged(false);
    }
    const int index = window.cboGroup().listIndex();
    if (index < 0 || index >= int(kRoutingPages.size()))
        return;
    const RoutingPage page = kRoutingPages[std::size_t(index)];
    if (gOnLine) {
        if (!SendRequestAndWait(page.itemId, 255, QString()).replyOk) {
            ShowTextMessage(kTextLoadFailed, kTextLoadFailedTitle, dialogs::MsgIcon::Critical);
            // The rows shown stay those of the page shown, so a later Save writes them where
            // they belong.
            SetSelectorBack(window.cboGroup(), shown.group);
            return;
        }
    }
    window.lblIndex2().setCaption(QString::number(index));
    window.txtMmc().setText(QString::number(page.mmc));
    FillShownSlice(window);
}

} // namespace

void RegisterCodeListSheets()
{
    RegisterMmc(707, {.fill = fillAuthCodes, .save = saveAuthCodes, .printKeyIndex = 0, .report = MmcReport{.menu = ReportMenu::Table, .number = 11, .menuText = "&Authorisation Codes", .write = reports::ReportOfMmc_707}, .uploadSelection = UploadOrderedBy("entry_no"), .workbookImport = MmcImport{.captions = {1, 2}, .required = {1}, .write = import::ImportCodeList}, .rules = RulesOf707()});
    RegisterMmc(708, {.fill = fillAccountCodes, .save = saveAccountCodes, .printKeyIndex = 0, .report = MmcReport{.menu = ReportMenu::Table, .number = 12, .menuText = "Account &Codes", .write = reports::ReportOfMmc_708}, .workbookImport = MmcImport{.captions = {1}, .required = {1}, .write = import::ImportCodeList}, .rules = RulesOf708()});
    for (const RoutingPage& page : kRoutingPages)
        RegisterMmc(page.mmc, {.fill = fillRoutingCodes,
                               .save = saveRoutingCodes,
                               .layOut = [](SheetSurface& sheet, int, int) { AddTextEntries(sheet.cboGroup(), 8716, 8718); },
                               .groupChoice = GroupChoice::SubItem,
                               .subItems = {709, 7091, 7092},
                               .onGroupChoice = switchRoutingPage,
                               .printKeyIndex = 0,
                               // The MMC list has an entry for the first page only: the other
                               // two are sent as their own items, and the list is asked for 709
                               // where it is asked for the window's MMC.
                               .uploadItem = page.mmc == 709 ? 0 : page.itemId,
                               .listedAs = page.mmc == 709 ? 0 : 709,
                               .uploadSelection = UploadOrderedBy("entry_no"),
                               .rules = page.rules()});
    RegisterMmc(710, {.fill = fillCodeTable, .save = saveCodeTable, .printKeyIndex = 0, .uploadSelection = UploadOrderedBy("entry_no"), .rules = RulesOf710()});
}

} // namespace q40
