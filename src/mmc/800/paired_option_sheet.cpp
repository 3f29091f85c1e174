// MMC 816: a mode, chosen in the group selector, and per row a pair of option codes kept in one
// byte (the second code in the high four bits, the first in the low four).
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/800/group_800.h"
#include "mmc/800/texts_800.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

constexpr int kGroupCol = 0;
constexpr int kPositionCol = 1;
constexpr int kFirstCodeCol = 2;
constexpr int kSecondCodeCol = 3;
constexpr int kNotSet = 255;
constexpr int kFirstGroup = 3;
constexpr int kRowsPerGroup = 5;
constexpr int kHiddenRows[] = {4, 5, 10};
constexpr int kSecondDefaultOffset = 20;
constexpr int kLargestCode = 15;

// Row r shows pair r, the field r after the mode.
int fieldOfRow(int row)
{
    return F816::pair1 + (row - 1);
}

bool notSet(const QVariant& value)
{
    return value.isNull() || value.toInt() == kNotSet;
}

void fillPairs(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool hasRecord = !table.eof();
    if (hasRecord)
        table.moveFirst();
    const QVariant mode = hasRecord ? table.field(F816::mode) : QVariant();
    const bool firstMode = hasRecord && (notSet(mode) || mode.toInt() == 0);
    context.sheet.cboGroup().setText(LoadTitleString(firstMode ? texts800::CardStatusMode : texts800::PortStatusMode));
    int group = kFirstGroup;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, kGroupCol, QString::number(group));
        grid.setTextMatrix(row, kPositionCol, QString::number((row - 1) % kRowsPerGroup));
        const QVariant pair = hasRecord ? table.field(fieldOfRow(row)) : QVariant();
        if (notSet(pair)) {
            grid.setTextMatrix(row, kFirstCodeCol, GetItemText(*context.itemDefault, row));
            grid.setTextMatrix(row, kSecondCodeCol, GetItemText(*context.itemDefault, kSecondDefaultOffset + row));
        } else {
            grid.setTextMatrix(row, kFirstCodeCol, GetItemText(*context.itemSelect, pair.toInt() & 0x0F));
            grid.setTextMatrix(row, kSecondCodeCol, GetItemText(*context.itemSelect, (pair.toInt() & 0xF0) / 16));
        }
        if (row % kRowsPerGroup == 0)
            ++group;
    }
    grid.setRowHeightMin(0);
    for (const int row : kHiddenRows) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    }
}

// A pair whose text is no code of the list (or that is empty) is stored as not set: a code
// outside four bits would not fit the byte.
int storedPair(MmcContext& context, int row)
{
    GridModel& grid = context.grid();
    const int first = GetItemValue(*context.itemSelect, vb::Trim(grid.textMatrix(row, kFirstCodeCol)), false);
    const int second = GetItemValue(*context.itemSelect, vb::Trim(grid.textMatrix(row, kSecondCodeCol)), false);
    if (first < 0 || first > kLargestCode || second < 0 || second > kLargestCode)
        return kNotSet;
    return second * 16 + first;
}

bool savePairs(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    std::vector<int> pairs;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        pairs.push_back(grid.rowHeight(row) == 0 ? kNotSet : storedPair(context, row));
    const bool secondMode = vb::Trim(context.sheet.cboGroup().text()) == vb::Trim(LoadTitleString(texts800::PortStatusMode));
    gDbConfig->execute(QStringLiteral("DELETE * FROM 816"));
    table.addNew();
    table.setField(F816::mode, secondMode ? 1 : 0);
    for (std::size_t k = 0; k < pairs.size(); ++k)
        table.setField(fieldOfRow(grid.fixedRows() + int(k)), pairs[k]);
    table.update();
    return true;
}

} // namespace

void RegisterPairedOptionSheet()
{
    RegisterMmc(816, {.fill = fillPairs,
                      .save = savePairs,
                      .layOut = TextEntries(8728, 8729),
                      .groupChoice = GroupChoice::Setting,
                      .rules = RulesOf816()});
}

} // namespace q40
