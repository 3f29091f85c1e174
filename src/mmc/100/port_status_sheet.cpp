/*
 * Turns each port's status record into display texts and shows them in pages. The fill writes the
 * columns of all pages at once, so a page is only a choice of column widths. SetPortStatusPage
 * applies that choice at the end of the fill, and is also what the group selector's handler is
 * given. Byte fields treat kOptionNotSet as not set and word fields -1, so each column needs the
 * helper that fits its field.
 */
#include "data/field_positions.h"
#include "mmc/100/port_status_sheet.h"
#include "core/applicability.h"
#include "core/conversions.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "sheet/exception_grids.h"
#include "sheet/exception_lists.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_window.h"
#include <map>

// MMC 108, view-only: 31 values of each station port over 66 columns, shown a page at a time.
namespace q40 {

namespace {

constexpr int kFirstDataCol = 2;
constexpr int kNoStationText = 10000;
constexpr int kAllStationsText = 10001;
constexpr int kNoDeviceTextId = 20;
constexpr int kFlagClearTextId = 10;
constexpr int kFlagSetTextId = 11;
constexpr int kOptionBase = 10;
constexpr int kWordNotSet = -1;

struct PageColumns {
    int first;
    int last;
    int width;
};
// The five pages together cover columns 2 to 67 without gap or overlap; a column left out here
// would have width 0 on every page.
const std::map<int, std::vector<PageColumns>> kPages = {
    {0, {{2, 4, 1000}, {5, 5, 1600}, {6, 6, 1600}, {7, 7, 2500}, {8, 8, 1600}}},
    {1, {{9, 15, 800}}},
    {2, {{16, 16, 2000}, {17, 17, 1600}, {18, 19, 1000}, {20, 20, 1300}, {21, 21, 1600}, {22, 22, 1300}}},
    {3, {{23, 27, 1000}}},
    {4, {{28, 67, 1000}}},
};

bool isNotSetByte(const QVariant& v)
{
    return v.isNull() || v.toInt() == kOptionNotSet;
}

// Counting from 0 in the record becomes counting from 1 on the sheet: 0 shows as 1, while a value
// not set shows as an empty cell.
QString plusOne(const QVariant& v)
{
    return isNotSetByte(v) ? QString() : QString::number(v.toInt() + 1);
}

QString asStored(const QVariant& v)
{
    return isNotSetByte(v) ? QString() : QString::number(v.toInt());
}

// Device names by code: the first row of a code is the general one.
std::map<int, QString> deviceNames()
{
    std::map<int, QString> names;
    if (!gDbSheetInfo)
        return names;
    auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM device_define"));
    // emplace ignores a code already in the map, which is what keeps the first row; assigning by
    // index would let the last one win.
    for (; !rs->eof(); rs->moveNext())
        names.emplace(rs->field(F_device_define::device_id).toInt(), rs->field(F_device_define::name).toString().trimmed());
    return names;
}

// A caller-id loop trunk is shown as its own device only on the module trunk card.
constexpr int kCallerIdTrunk = 19;
constexpr int kLoopTrunk = 6;
constexpr int kModuleTrunkCard = 72;

// Code 19 on a port whose card is not 72 is looked up as 6; on card 72 it stays 19. A code with no
// name gives an empty cell, a field not set gives list text 20.
QString deviceText(MmcContext& context, const std::map<int, QString>& names, const QVariant& device, int port)
{
    if (isNotSetByte(device))
        return context.itemSelect ? GetItemText(*context.itemSelect, kNoDeviceTextId) : QString();
    int code = device.toInt();
    if (code == kCallerIdTrunk && GetCardOfPort(port) != kModuleTrunkCard)
        code = kLoopTrunk;
    const auto it = names.find(code);
    return it == names.end() ? QString() : it->second;
}

QString forwardText(const QVariant& v, int tenant)
{
    if (v.isNull() || v.toInt() == kWordNotSet)
        return LoadTitleString(kNoStationText);
    // This marker stands for no single port, so it is tested before the value is looked up as one.
    if (v.toInt() == kAllStationsPort)
        return LoadTitleString(kAllStationsText);
    return GetNumberOfPort(v.toInt(), tenant);
}

void fillRecord(MmcContext& context, const std::map<int, QString>& names, int row, db::Recordset& r)
{
    GridModel& grid = context.grid();
    auto set = [&](int col, const QString& text) { grid.setTextMatrix(row, col, text); };
    auto itemText = [&](int textId) { return context.itemSelect ? GetItemText(*context.itemSelect, textId) : QString(); };
    // Fields are addressed by adding to the first one's position, so cabinet and the two after it
    // must stay consecutive; cos1, option1 and flags1 are used the same way.
    for (int col = 2; col <= 4; ++col)
        set(col, plusOne(r.field(F108::cabinet + col - 2)));
    set(5, deviceText(context, names, r.field(F108::device), r.field(F108::port_no).toInt()));
    set(6, plusOne(r.field(F108::tenant)));
    set(7, TextCellText(r.field(F108::name)));
    set(8, isNotSetByte(r.field(F108::status)) ? QString() : itemText(r.field(F108::status).toInt()));
    for (int col = 9; col <= 14; ++col)
        set(col, plusOne(r.field(F108::cos1 + col - 9)));
    set(15, plusOne(r.field(F108::day_cos)));
    // This is a word, so -1 means not set and 255 is an ordinary group, shown as 256.
    const QVariant group = r.field(F108::pickup_group);
    set(16, group.isNull() || group.toInt() == kWordNotSet ? QString() : QString::number(ToUnsigned16(group.toInt()) + 1));
    set(17, StationCellText(r.field(F108::boss_port), context.tenant));
    set(18, forwardText(r.field(F108::forward_busy), context.tenant));
    set(19, forwardText(r.field(F108::forward_no_answer), context.tenant));
    set(20, isNotSetByte(r.field(F108::no_answer_time)) ? QString() : QString::number(r.field(F108::no_answer_time).toInt() * 10));
    set(21, asStored(r.field(F108::day_cos_code)));
    set(22, asStored(r.field(F108::night_cos_code)));
    for (int col = 23; col <= 27; ++col)
        set(col, context.itemSelect ? OptionCellText(*context.itemSelect, r.field(F108::option1 + col - 23), kOptionBase) : QString());
    const QString clear = itemText(kFlagClearTextId);
    const QString setText = itemText(kFlagSetTextId);
    // Five bytes of eight flags fill columns 28 to 67, highest bit first. If the second byte is
    // 0x41, bits 1 and 7 of the loop match and columns 37 and 43 show the set text. A null byte
    // counts as 0, so its eight cells show the clear text.
    for (int byte = 0; byte < 5; ++byte) {
        const QVariant flags = r.field(F108::flags1 + byte);
        const int bits = flags.isNull() ? 0 : flags.toInt();
        for (int bit = 0; bit < 8; ++bit)
            set(28 + byte * 8 + bit, (bits & (0x80 >> bit)) ? setText : clear);
    }
}

void fillPortStatus(MmcContext& context)
{
    GridModel& grid = context.grid();
    std::map<int, QString> names;
    bool namesRead = false;
    FillPortRows(context, [&](int row, db::Recordset* record) {
        // A port without a record keeps empty cells: it has no status to show.
        if (!record)
            return;
        // The names are read once, at the first port with a record, so a sheet with no records
        // runs no device query.
        if (!namesRead) {
            names = deviceNames();
            namesRead = true;
        }
        fillRecord(context, names, row, *record);
    });
    SetPortStatusPage(grid, context.group);
    for (int col = grid.fixedCols(); col < grid.cols(); ++col)
        grid.setColAlignment(col, int(Alignment::CenterCenter));
}

} // namespace

void SetPortStatusPage(GridModel& grid, int page)
{
    // Data columns are all hidden first, so none of the previous page remains; columns 0 and 1
    // keep their widths. An unknown page number leaves the data columns hidden.
    for (int col = kFirstDataCol; col < grid.cols(); ++col)
        grid.setColWidth(col, 0);
    const auto it = kPages.find(page);
    if (it == kPages.end())
        return;
    for (const PageColumns& columns : it->second) {
        for (int col = columns.first; col <= columns.last && col < grid.cols(); ++col)
            grid.setColWidth(col, columns.width);
    }
}

void RegisterPortStatusSheet()
{
    RegisterMmc(108, {.fill = fillPortStatus,
                      .layOut = [](SheetSurface& sheet, int mmc, int) {
                          // The entry order must match the page keys 0 to 4 of kPages.
                          AddTextEntries(sheet.cboGroup(), 8700, 8704);
                          LayOutHeaderRow(sheet.grdForm(), mmc,
                                          {{1, 8, 1}, {9, 14, 1, true}, {15, 15, 15}, {16, 22, 16},
                                           {23, 27, 1, true}, {28, 67, 1, true}}); },
                      .onGroupChoice = [](SheetWindow& window) { ShowChosenPage(window, SetPortStatusPage); },
                      .partialSetting = true});
}

} // namespace q40
