// The codes of incoming calls (714): per tenant a list of codes, each with six typed
// destinations, a station, a name, a number and options; saved in code order without gaps.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "mmc/700/reports_700.h"
#include "sheet/sheet_dispatch.h"
#include "mmc/700/import_700.h"

namespace q40 {

using namespace mmc700;

namespace {

// Loads one tenant's incoming codes from table 714 into the grid and rebuilds that tenant's
// records from the grid on save. fillIncomingCodes finds a row's record by tenant and entry number
// and turns stored types, ports and codes into texts; saveIncomingCodes deletes the tenant's
// records, sorts the grid by code and writes the filled rows under new consecutive numbers.
// valueText and writeDestination are the two directions of one conversion for the destinations, so
// a change in one needs its counterpart in the other.
constexpr int kCodeCol = 1;
constexpr int kNameCol = 14;
constexpr int kDigitsCol = 15;
constexpr int kStationCol = 16;
constexpr int kOptionCol = 17;
constexpr int kNumberCol = 18;
constexpr int kFirstFlagCol = 19;
constexpr int kLastCol = 21;
constexpr int kDestinations = 6;
// Options and flags are stored from 0 but share one item list with the destination types, at an
// offset of their own: option 1 is item 21, flag 1 is item 31.
constexpr int kOptionBase = 20;
constexpr int kFlagBase = 30;
constexpr int kEmptyNumber = 99;
constexpr int kNoneText = 10000;
constexpr int kAllText = 10001;
constexpr int kAllPort = 2000;

// Destination types whose value is a group number or packed digits, and those shown as a letter.
constexpr int kStationGroup = 2;
constexpr int kMemberGroup = 3;
constexpr int kDigits = 14;
// The letter itself is not stored. writeDestination keeps the type and stores kNoPort as the
// value, and valueText derives the letter from the type again.
struct Letter {
    int type;
    const char* text;
};
constexpr Letter kLetters[] = {{4, "B"}, {16, "A"}, {15, "D"}};

// Destinations count from 1 and fill columns 2-13 in pairs: k = 1 gives columns 2 and 3, k = 6
// gives 12 and 13, just before the name in column 14.
int typeCol(int k) { return 2 * k; }
int valueCol(int k) { return 2 * k + 1; }
// The field position is computed, so the six kinds must lie next to each other in F714, and so
// must the six values.
int typeField(int k) { return F714::dest_kind1 + k - 1; }
int valueField(int k) { return F714::dest_value1 + k - 1; }

QString valueText(const QVariant& typeStored, const QVariant& value, int tenant)
{
    const int type = typeStored.toInt();
    // An unset value is normal for the letter types. For another type it leaves the cell empty.
    if (!IsShortSet(value)) {
        for (const Letter& letter : kLetters)
            if (letter.type == type)
                return QLatin1String(letter.text);
        return {};
    }
    switch (type) {
    // Groups are stored relative to their port base, which is added back here. With a base of 500,
    // a stored 3 would be looked up as port 503. The two group types use different bases.
    case kStationGroup: return GetNumberOfPort(value.toInt() + gGroupPortBase1, tenant);
    case kMemberGroup: return GetNumberOfPort(value.toInt() + gGroupPortBase2, tenant);
    case kDigits: return UnpackDigitWord(value.toInt());
    default: return GetNumberOfPort(value.toInt(), tenant);
    }
}

void fillIncomingCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // The entry number is the row's distance from the first data row, which works only because
        // save numbers the entries from 0 without gaps.
        const bool found = FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant},
                                                   {QStringLiteral("entry_no"), row - grid.fixedRows()}});
        // A record with an empty code counts as no entry. This covers the placeholder that save
        // writes for an empty list, so its row shows the defaults like an unused one.
        if (!found || TextOf(table.field(F714::incom_digit)).isEmpty()) {
            for (int col = kCodeCol; col <= kLastCol; ++col)
                grid.setTextMatrix(row, col, DefaultText(context, col));
            continue;
        }
        grid.setTextMatrix(row, kCodeCol, TextOf(table.field(F714::incom_digit)));
        for (int k = 1; k <= kDestinations; ++k) {
            const QVariant type = table.field(typeField(k));
            // Type 0 means no destination. Both cells are blanked, so a value stored beside it is
            // not shown.
            if (!IsByteSet(type) || type.toInt() == 0) {
                grid.setTextMatrix(row, typeCol(k), QString());
                grid.setTextMatrix(row, valueCol(k), QString());
                continue;
            }
            grid.setTextMatrix(row, typeCol(k), GetItemText(*context.itemSelect, type.toInt()));
            grid.setTextMatrix(row, valueCol(k), valueText(type, table.field(valueField(k)), context.tenant));
        }
        grid.setTextMatrix(row, kNameCol, TextOf(table.field(F714::name)));
        const QVariant digits = table.field(F714::digit_count);
        grid.setTextMatrix(row, kDigitsCol, IsByteSet(digits) ? digits.toString() : DefaultText(context, kDigitsCol));
        const QVariant port = table.field(F714::port);
        grid.setTextMatrix(row, kStationCol,
                           IsShortSet(port) ? GetNumberOfPort(port.toInt(), context.tenant) : DefaultText(context, kStationCol));
        const QVariant option = table.field(F714::option);
        grid.setTextMatrix(row, kOptionCol,
                           IsByteSet(option) ? GetItemText(*context.itemSelect, option.toInt() + kOptionBase)
                                             : DefaultText(context, kOptionCol));
        const QVariant number = table.field(F714::number);
        grid.setTextMatrix(row, kNumberCol, IsByteSet(number) ? number.toString() : DefaultText(context, kNumberCol));
        for (int col = kFirstFlagCol; col <= kLastCol; ++col) {
            // The three flags must be adjacent fields: column 19 reads flag1 and column 21 reads
            // flag1 + 2.
            const QVariant flag = table.field(F714::flag1 + col - kFirstFlagCol);
            grid.setTextMatrix(row, col,
                               IsByteSet(flag) ? GetItemText(*context.itemSelect, flag.toInt() + kFlagBase)
                                               : DefaultText(context, col));
        }
    }
}

// The two list texts are tested before the lookup because they stand for fixed ports and are not
// station numbers. An empty cell and the "none" text are stored alike.
int stationPort(const QString& cell, int tenant)
{
    if (cell.isEmpty() || cell == LoadTitleString(kNoneText))
        return kNoPort;
    if (cell == LoadTitleString(kAllText))
        return kAllPort;
    return GetPortOfNumber(cell, tenant);
}

// Accepts the three letters in either case without regard to the row's type. The type alone
// decides which letter is shown after the next load.
bool isLetter(const QString& cell)
{
    const QString upper = cell.toUpper();
    for (const Letter& letter : kLetters)
        if (upper == QLatin1String(letter.text))
            return true;
    return false;
}

void writeDestination(MmcContext& context, db::Recordset& record, int row, int k)
{
    GridModel& grid = context.grid();
    const QString typeText = vb::Trim(grid.textMatrix(row, typeCol(k)));
    const QString value = vb::Trim(grid.textMatrix(row, valueCol(k)));
    // An empty type and the text of item 0 are both stored as type 0, and the value cell is then
    // ignored. Fill shows such a pair as two blank cells.
    if (typeText.isEmpty() || typeText == GetItemText(*context.itemSelect, 0)) {
        record.setField(typeField(k), 0);
        record.setField(valueField(k), kNoPort);
        return;
    }
    const int type = GetItemValue(*context.itemSelect, typeText, false);
    record.setField(typeField(k), type);
    if (value.isEmpty() || isLetter(value)) {
        record.setField(valueField(k), kNoPort);
        return;
    }
    const int port = GetPortOfNumber(value, context.tenant);
    if (port == kNoPort)
        record.setField(valueField(k), PackDigitWord(value));
    else if (type == kStationGroup)
        record.setField(valueField(k), port - gGroupPortBase1);
    else if (type == kMemberGroup)
        record.setField(valueField(k), port - gGroupPortBase2);
    else
        record.setField(valueField(k), port);
}

bool saveIncomingCodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    // Only this tenant's records go. They must be gone before the new ones are added, because the
    // numbering starts at 0 again and would repeat the old keys.
    DeleteRecords(context, QStringLiteral("tenant_no"), context.tenant);
    // This reorders the grid itself, so rows move on the sheet too. It must come before the
    // numbering: codes 30, 10 and 20 are written as entry 2, 0 and 1.
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, kCodeCol);
    auto cell = [&](int row, int col) { return vb::Trim(grid.textMatrix(row, col)); };
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // A row without a code is dropped with everything else in it and uses no entry number.
        if (cell(row, kCodeCol).isEmpty())
            continue;
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F714::entry_no, entry);
            record.setField(F714::tenant_no, context.tenant);
            record.setField(F714::digit_count, cell(row, kDigitsCol).isEmpty() ? 0 : CellValue(cell(row, kDigitsCol)));
            record.setField(F714::incom_digit, cell(row, kCodeCol));
            record.setField(F714::port, stationPort(cell(row, kStationCol), context.tenant));
            for (int k = 1; k <= kDestinations; ++k)
                writeDestination(context, record, row, k);
            const QString option = cell(row, kOptionCol);
            record.setField(F714::option, option.isEmpty() ? 0 : CodeOfCell(context, option, kOptionBase));
            record.setField(F714::name, cell(row, kNameCol));
            // An empty cell is stored as 99, which keeps it apart from a typed 0.
            record.setField(F714::number, cell(row, kNumberCol).isEmpty() ? kEmptyNumber : CellValue(cell(row, kNumberCol)));
            for (int col = kFirstFlagCol; col <= kLastCol; ++col) {
                // Without the test for item 20, that text would be taken against the flag base,
                // and 20 less 30 is not the 0 that "off" needs. Item 31 is stored as 1.
                const QString flag = cell(row, col);
                // The base text of the option column stands for "off" here too.
                const bool off = flag.isEmpty() || GetItemValue(*context.itemSelect, flag, false) == kOptionBase;
                record.setField(F714::flag1 + col - kFirstFlagCol, off ? 0 : CodeOfCell(context, flag, kFlagBase));
            }
        });
        ++entry;
    }
    // A tenant without codes still gets one record, entry 0 with an empty code. The number and the
    // flags are not set, and fill stops at the empty code before it would read them.
    if (entry == 0) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F714::entry_no, 0);
            record.setField(F714::tenant_no, context.tenant);
            record.setField(F714::digit_count, 0);
            record.setField(F714::incom_digit, QString());
            record.setField(F714::port, kNoPort);
            for (int k = 1; k <= kDestinations; ++k) {
                record.setField(valueField(k), kNoPort);
                record.setField(typeField(k), 0);
            }
            record.setField(F714::option, 0);
            record.setField(F714::name, QString());
        });
    }
    return true;
}

} // namespace

void RegisterCodeRouteSheet()
{
    // Save checks no cell contents itself. RulesOf714 does so during editing: it cuts codes to 16
    // characters, tests them for prefix conflicts and limits column 15 to the length of the row's
    // code. The upload is ordered by tenant and entry number, which is the code order that save
    // produced.
    RegisterMmc(714, {.fill = fillIncomingCodes, .save = saveIncomingCodes, .printKeyIndex = 0, .report = MmcReport{.menu = ReportMenu::Trunk, .number = 4, .menuText = "&DID Translation", .write = reports::ReportOfMmc_714}, .uploadSelection = UploadOrderedBy("tenant_no,entry_no"), .workbookImport = MmcImport{.captions = {1, 3, 5, 7, 9, 11, 13, 14, 15, 16, 17, 18}, .required = {1, 2}, .write = import::ImportIncomingDigits}, .rules = RulesOf714()});
}

} // namespace q40
