/*
 * Converts the wireless mode to and from its list text and carries a saved change to the places
 * that depend on it. The shared state is gWirelessMode: the off-line path sets it and then
 * rebuilds the page list, which is built from it, while the on-line check compares the stored
 * record with it and may write it back. The power level copy is independent of the mode and
 * updates the station records directly.
 */
#include "mmc/845/wireless_mode.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmc/common/cell_refusal.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/dialogs/dialog_service.h"
#include "sheet/exception_lists.h"
#include "sheet/save_origin.h"
#include "sheet/sheet_globals.h"

namespace q40 {

// An empty result means this option raises no objection; MMC 847 then goes on to test the mode
// itself.
std::optional<std::pair<int, int>> ClosedWithoutWirelessOption()
{
    if (gOptOn33)
        return std::nullopt;
    return std::pair{2325, 2326};
}

namespace {

namespace Text {
constexpr int EndSession = 2330;    // the new settings take effect when the session ends ...
constexpr int EndSessionTitle = 2331;
constexpr int NoMode = 31403;       // "%1" is no wireless mode: choose one of the list.
} // namespace Text

constexpr int kModeBase = 60;
constexpr int kPowerBase = 10;
constexpr int kFirstCopiedPower = 1;   // list ids 11-14
constexpr int kLastCopiedPower = 4;
constexpr int kModeField = F845::data56;
constexpr int kFileModeField = F_file_info::mode;    // file_info
constexpr int kValueCol = 1;

} // namespace

QString WirelessModeText(MmcContext& context, int mode)
{
    return context.itemSelect ? GetItemText(*context.itemSelect, kModeBase + mode) : QString();
}

int WirelessModeOfCell(MmcContext& context, const QString& cell, int row)
{
    const QString text = cell.trimmed();
    // A missing list is treated like an empty cell: both take the not-set code and end in the
    // refusal below. A text with id 61 gives mode 1.
    const int id = text.isEmpty() || !context.itemSelect ? kNotSetByte : GetItemValue(*context.itemSelect, text, false);
    if (id < kModeBase + kWirelessModeMulti || id > kModeBase + kWirelessModeOff)
        RefuseCell(CellName(context.grid(), row, kValueCol), LoadTitleString(Text::NoMode).arg(text));
    return id - kModeBase;
}

void RebuildWirelessPages(SheetSurface& sheet)
{
    // AddWirelessPageEntries only appends, so without the clear the old mode's pages would stay in
    // front of the new ones.
    sheet.cboGroup().clear();
    AddWirelessPageEntries(sheet.cboGroup());
}

void ChangeWirelessModeOffLine(MmcContext& context, int mode)
{
    // Has to precede RebuildWirelessPages, which picks the page entries by this value.
    gWirelessMode = static_cast<uint8_t>(mode);
    if (gDbConfig) {
        auto header = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM file_info"));
        // Both ends at once means an empty table; there is then no header row to edit, and the
        // rest of the change still goes ahead.
        if (!(header->eof() && header->bof())) {
            header->moveFirst();
            header->edit();
            header->setField(kFileModeField, mode);
            header->update();
        }
        header->close();
    }
    // The page shown was stored whole, so nothing is owed: the click refills page 0 of the
    // new mode without asking.
    RebuildWirelessPages(context.sheet);
    // Cleared before the index is set, because selecting the entry starts the refill. Index 0
    // exists in every mode, as the system page is added first.
    context.sheet.setSheetChanged(false);
    context.sheet.cboGroup().setListIndex(0);
}

void CopyPowerLevelToStations(MmcContext& context, const QString& cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty() || !context.itemSelect || !gDbConfig)
        return;
    // Id 13 gives level 3. Id 10 gives 0, which is outside the copied range, so the stations keep
    // their levels; unlike a bad mode, such a text is not refused.
    const int level = GetItemValue(*context.itemSelect, text, false) - kPowerBase;
    if (level < kFirstCopiedPower || level > kLastCopiedPower)
        return;
    // The condition on item spares the system record, which is item 0.
    gDbConfig->execute(QStringLiteral("UPDATE 845 SET Data42 = ? WHERE item >= 1"), {level});
}

void CheckSavedWirelessMode(MmcContext& context, int modeRow)
{
    if (!gOnLine || !gSaveByCommand)
        return;
    db::Recordset& table = context.table();
    table.findFirst(db::Criteria::eq(QStringLiteral("item"), 0) && db::Criteria::eq(QStringLiteral("wbs_no"), 0));
    if (table.noMatch())
        return;
    bool ok = false;
    const int stored = table.field(kModeField).toInt(&ok);
    // A stored value that is not a number is left as it is, without a question.
    if (!ok || stored == gWirelessMode)
        return;
    const auto answer = dialogs::dialogs().messageBox(LoadTitleString(Text::EndSession), LoadTitleString(Text::EndSessionTitle),
                                                      dialogs::MsgIcon::Question, dialogs::MsgButtons::YesNo);
    // Yes leaves the new mode in the record and only sets the flag; gWirelessMode keeps the
    // session's mode here.
    if (answer == dialogs::MsgResult::Yes) {
        gDisconnectAfter845 = true;
        return;
    }
    // Reached on every answer but Yes. The record found above is still the current one, so the
    // edit changes the system record.
    table.edit();
    table.setField(kModeField, int(gWirelessMode));
    table.update();
    // If the grid has no such row, only the record is put back.
    if (modeRow < context.grid().rows())
        context.grid().setTextMatrix(modeRow, kValueCol, WirelessModeText(context, gWirelessMode));
}

namespace {

constexpr int kTextWirelessSystem = 8735;
constexpr int kTextWirelessGroup = 8738;
constexpr int kTextBaseStationPage = 8739;   // mode 1: "... n", n = 1..12
constexpr int kTextCellPage = 8740;          // mode 0: "... n", n = 1..40
constexpr int kTextRepeaterPage = 8748;      // from V2.60 while a mode is on: n = 1..3
constexpr int kFirstVersionWithRepeaters = 260;
constexpr int kWirelessOff = 2;

} // namespace

// The order of adding fixes each page's index in the selector. The system and group pages are 0
// and 1 in every mode, and the mode's numbered pages start at 2.
void AddWirelessPageEntries(ComboModel& list)
{
    list.addItem(LoadTitleString(kTextWirelessSystem));
    list.addItem(LoadTitleString(kTextWirelessGroup));
    const auto addPages = [&list](int text, int count) {
        const QString name = LoadTitleString(text);
        for (int n = 1; n <= count; ++n)
            list.addItem(name + QLatin1Char(' ') + QString::number(n));
    };
    if (gWirelessMode == 1)
        addPages(kTextBaseStationPage, 12);
    else if (gWirelessMode == 0)
        addPages(kTextCellPage, 40);
    // Added last, so their index depends on the mode: the first one is 14 after twelve pages in
    // mode 1, and 42 after forty in mode 0.
    if (gDbVersion >= kFirstVersionWithRepeaters && gWirelessMode != kWirelessOff)
        addPages(kTextRepeaterPage, 3);
}

} // namespace q40
