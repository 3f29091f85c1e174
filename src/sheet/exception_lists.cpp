/*
 * Fills selector lists with numbers, language texts, item_select texts or station numbers. The Add
 * functions append to the list without clearing it, and TextEntries and NumberEntries wrap two of
 * them as layout procedures for cboGroup. IsInRequestList applies the partial selection where a
 * caller asks for it. Stations take a detour: they are gathered in cboSort and then copied to
 * cboGroup.
 */
#include "sheet/exception_lists.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/open_database.h"
#include "core/port_lookup.h"
#include "core/request_list.h"
#include "data/field_positions.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kTextAllEntries = 8612;

void copySorted(SheetSurface& sheet)
{
    for (int i = 0; i < sheet.cboSort().listCount(); ++i)
        sheet.cboGroup().addItem(sheet.cboSort().list(i));
}

// The device kinds of the MMC's first LineType row, taken as it stands (no applicability).
std::vector<int> lineTypeDevices(int mmc)
{
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM LineType WHERE mmc_no = ?"), {mmc});
    if (rs->eof())
        throw db::DbError(db::DbErrorCode::NoCurrentRecord, QStringLiteral("no LineType row for MMC %1").arg(mmc));
    std::vector<int> devices;
    const int count = rs->field(F_LineType::device_count).toInt();
    // The device kinds lie in consecutive fields starting at device1, so a count of 3 reads
    // device1 and the two fields after it. The field order of LineType must therefore stay as it
    // is.
    for (int k = 1; k <= count; ++k)
        devices.push_back(rs->field(F_LineType::device1 + k - 1).toInt());
    return devices;
}

} // namespace

void AddNumberEntries(ComboModel& list, int first, int last, PartialFilter filter)
{
    for (int n = first; n <= last; ++n) {
        // The displayed number is one above its selection key: entry 1 is kept when the request
        // list holds 0.
        if (filter == PartialFilter::None || IsInRequestList(n - 1))
            list.addItem(QString::number(n));
    }
}

void AddAllEntry(ComboModel& list, int selectionKey)
{
    if (selectionKey < 0 || IsInRequestList(selectionKey))
        list.addItem(LoadTitleString(kTextAllEntries));
}

LayOutProc TextEntries(int first, int last)
{
    // The bounds are captured by value because the returned procedure runs after this call has
    // ended.
    return [first, last](SheetSurface& sheet, int, int) { AddTextEntries(sheet.cboGroup(), first, last); };
}

LayOutProc NumberEntries(int first, int last, PartialFilter filter)
{
    return [first, last, filter](SheetSurface& sheet, int, int) {
        AddNumberEntries(sheet.cboGroup(), first, last, filter);
    };
}

void AddTextEntries(ComboModel& list, int first, int last)
{
    for (int id = first; id <= last; ++id)
        list.addItem(LoadTitleString(id));
}

void AddItemTextEntries(ComboModel& list, int mmc, std::initializer_list<int> textIds, bool skipBlank)
{
    auto rs = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
    for (const int id : textIds) {
        const QString text = GetItemText(*rs, id);
        // The trimmed text serves the blank test alone; the entry gets the text untrimmed.
        if (skipBlank && vb::Trim(text).isEmpty())
            continue;
        // Each entry carries its text number, so a sheet reads its entry by number, not by text.
        list.setItemData(list.addItem(text), id);
    }
}

void AddStationEntries(SheetSurface& sheet, int mmc, int tenant, bool partialSelectionOnly)
{
    // The LineType lookup finishes before the first station is read, so a missing row throws with
    // both lists untouched.
    for (const int device : lineTypeDevices(mmc)) {
        auto rs = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 724 WHERE device = ?"), {device});
        for (; !rs->eof(); rs->moveNext()) {
            if (partialSelectionOnly && !IsInRequestList(rs->field(F724::port_no).toInt()))
                continue;
            // The tenants' number fields are consecutive too: tenant 0 reads tenant1_no, tenant 1
            // the field after it. Null or blank numbers give no entry.
            const QVariant number = rs->field(F724::tenant1_no + tenant);
            if (!number.isNull() && !vb::Trim(number.toString()).isEmpty())
                sheet.cboSort().addItem(number.toString());
        }
    }
    // Copying waits until all device kinds are read, so the order spans them together. A database
    // error before this point leaves cboGroup without any of these stations. cboSort is not
    // emptied here, so entries it held beforehand are copied as well.
    copySorted(sheet);
}

} // namespace q40
