// MMC 426: numbered entries per trunk, one entry number a page (the group selector), a row per
// pair of trunks. An entry holds two texts, two options and six target slots, each a target
// type and a value whose meaning follows the type.
#include "core/capacity.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/nibble_pair.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/port_rows.h"

namespace q40 {

namespace {

constexpr int kFirstTextColumn = 3;
constexpr int kSecondTextColumn = 4;
constexpr int kRingColumn = 5;
constexpr int kTimeColumn = 6;
constexpr int kTextField = F426::name;          // the texts of columns 3 and 4
constexpr int kSecondTextField = F426::digits;
constexpr int kRingField = F426::ring_mode;          // option, texts from 20
constexpr int kTimeField = F426::time_mode;         // option, texts from 30
constexpr int kRingBase = 20;
constexpr int kTimeBase = 30;
constexpr int kOptionNotSetShows = 1;  // both options show code 1 when not set; an emptied cell stores it
constexpr int kSlots = 6;
constexpr int kFirstSlotColumn = 7;    // slot k: type in column 7 + 2k, value in 8 + 2k
constexpr int kFirstValueField = F426::target1;    // slot k: value in field 5 + k, type in field 11 + k
constexpr int kFirstTypeField = F426::target_type1;
constexpr int kTypeTexts = 20;         // the type list: texts 0 to 19 (text 0 a free slot)
constexpr int kNoTarget = -1;

// The target types whose value is not a port.
constexpr int kStationGroupType = 2;   // a group of table 601
constexpr int kMemberGroupType = 3;    // a group of table 603
constexpr int kNumberType = 6;         // a number n, shown "P" n + 1

bool isFreeSlot(const QVariant& type)
{
    return type.isNull() || type.toInt() == 255 || type.toInt() == 0;
}

// The entry number of the page shown: the selector's number less 1.
int entryOfPage(const MmcContext& context)
{
    return LeadingDigits(vb::Trim(context.sheet.cboGroup().list(context.group))) - 1;
}

int portBaseOfType(int type)
{
    if (type == kStationGroupType)
        return gGroupPortBase1;
    if (type == kMemberGroupType)
        return gGroupPortBase2;
    return 0;
}

QString valueText(const MmcContext& context, int type, const QVariant& value)
{
    if (value.isNull() || value.toInt() == kNoTarget)
        return QString();
    if (type == kNumberType)
        return QLatin1Char('P') + QString::number(ToUnsigned16(value.toInt()) + 1);
    return GetNumberOfPort(value.toInt() + portBaseOfType(type), context.tenant);
}

int valueOfText(const MmcContext& context, int type, const QString& text)
{
    if (text.isEmpty())
        return kNoTarget;
    if (type == kNumberType)
        return ToSigned16(LeadingDigits(text.mid(1)) - 1);
    return GetPortOfNumber(text, context.tenant) - portBaseOfType(type);
}

QString optionText(MmcContext& context, const QVariant& stored, int base)
{
    return ListText(context, (IsByteNotSet(stored) ? kOptionNotSetShows : stored.toInt()) + base);
}

int optionOfText(MmcContext& context, const QString& text, int base)
{
    return text.isEmpty() ? kOptionNotSetShows : CodeOfListText(context, text, base);
}

QString textOf(const QVariant& stored)
{
    return stored.isNull() ? QString() : vb::Trim(stored.toString());
}

void fillRow(MmcContext& context, int row, db::Recordset* record)
{
    GridModel& grid = context.grid();
    const auto field = [record](int f) { return record ? record->field(f) : QVariant(); };
    grid.setTextMatrix(row, kFirstTextColumn, textOf(field(kTextField)));
    grid.setTextMatrix(row, kSecondTextColumn, textOf(field(kSecondTextField)));
    grid.setTextMatrix(row, kRingColumn, optionText(context, field(kRingField), kRingBase));
    grid.setTextMatrix(row, kTimeColumn, optionText(context, field(kTimeField), kTimeBase));
    for (int k = 0; k < kSlots; ++k) {
        const QVariant type = field(kFirstTypeField + k);
        const bool free = isFreeSlot(type);
        grid.setTextMatrix(row, kFirstSlotColumn + 2 * k, free ? QString() : ListText(context, type.toInt()));
        grid.setTextMatrix(row, kFirstSlotColumn + 2 * k + 1,
                           free ? QString() : valueText(context, type.toInt(), field(kFirstValueField + k)));
    }
}

void fill426(MmcContext& context)
{
    LayOutTrunkRows(context, context.mmc);
    // The records of the page shown only.
    auto page = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 426 WHERE entry_no = ?"), {entryOfPage(context)});
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        fillRow(context, row, FindPortRecord(*page, PortOfRow(grid, row)) ? page.get() : nullptr);
}

// The type of a slot's type cell: 0 for an empty cell or the free-slot text, else its code in
// the type list (255 for a text the list does not hold, which shows as a free slot).
int typeOfText(MmcContext& context, const QString& text)
{
    if (text.isEmpty() || !context.itemSelect)
        return 0;
    const auto code = ListCodeInRange(*context.itemSelect, text, 0, kTypeTexts);
    return code ? *code : 255;
}

void writeRow(MmcContext& context, int row, db::Recordset& record)
{
    const GridModel& grid = context.grid();
    const auto cell = [&grid, row](int col) { return vb::Trim(grid.textMatrix(row, col)); };
    record.setField(kTextField, cell(kFirstTextColumn));
    record.setField(kSecondTextField, cell(kSecondTextColumn));
    record.setField(kRingField, optionOfText(context, cell(kRingColumn), kRingBase));
    record.setField(kTimeField, optionOfText(context, cell(kTimeColumn), kTimeBase));
    for (int k = 0; k < kSlots; ++k) {
        const int type = typeOfText(context, cell(kFirstSlotColumn + 2 * k));
        record.setField(kFirstTypeField + k, type);
        record.setField(kFirstValueField + k,
                        type == 0 ? kNoTarget : valueOfText(context, type, cell(kFirstSlotColumn + 2 * k + 1)));
    }
}

// Both ports of every row get the row's entry; the page's other entries are not touched.
bool save426(MmcContext& context)
{
    const int entry = entryOfPage(context);
    GridModel& grid = context.grid();
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 426"));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        for (const int port : {PortOfRow(grid, row), SecondPortOfPairRow(grid, row)}) {
            WriteKeyedRecord(*table, {{QStringLiteral("port_no"), port}, {QStringLiteral("entry_no"), entry}},
                             [&](db::Recordset& record) { writeRow(context, row, record); });
        }
    }
    return true;
}

} // namespace

void RegisterTrunkEntrySheet()
{
    RegisterMmc(426, {.fill = fill426,
                      .save = save426,
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddNumberEntries(sheet.cboGroup(), 1, gCountryId == 1 ? 2 : 8);
                      },
                      .listPorts = ListPortPairs,
                      .findColumn = ColumnBeforeLastFixed,
                      .rules = RulesOf426()});
}

} // namespace q40
