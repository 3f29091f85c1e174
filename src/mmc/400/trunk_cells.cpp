#include "mmc/400/trunk_cells.h"
#include "core/applicability.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/port_or_digits.h"
#include "mmc/common/nibble_pair.h"
#include "mmc/common/sheet_cells.h"

namespace q40 {

namespace {

constexpr int kByteNotSet = 255;
constexpr int kNoStationText = 10000;

} // namespace

bool IsTrunkByteNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kByteNotSet;
}

bool IsTrunkWordNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kNoPort;
}

TrunkCell CodeCell(int base, NotSetShows notSet, std::optional<int> emptyStores)
{
    TrunkCell cell;
    cell.show = [base, notSet](MmcContext& context, const QVariant& stored, int col) {
        if (!IsTrunkByteNotSet(stored))
            return ListText(context, stored.toInt() + base);
        switch (notSet) {
        case NotSetShows::CodeZero: return ListText(context, base);
        case NotSetShows::ColumnDefault: return DefaultTextOfColumn(context, col);
        case NotSetShows::Empty: break;
        }
        return QString();
    };
    cell.store = [base, emptyStores](MmcContext& context, const QString& text, int) -> QVariant {
        if (text.isEmpty() && emptyStores)
            return *emptyStores;
        return CodeOfListText(context, text, base);
    };
    return cell;
}

TrunkCell StationCell()
{
    TrunkCell cell;
    cell.show = [](MmcContext& context, const QVariant& stored, int) {
        return IsTrunkWordNotSet(stored) ? QString() : GetNumberOfPort(stored.toInt(), context.tenant);
    };
    cell.store = [](MmcContext& context, const QString& text, int) -> QVariant {
        if (text == LoadTitleString(kNoStationText).trimmed())
            return kNoPort;
        return StationCellPort(text, context.tenant);
    };
    return cell;
}

TrunkCell TextCell()
{
    TrunkCell cell;
    cell.show = [](MmcContext&, const QVariant& stored, int) { return TextCellText(stored); };
    cell.store = [](MmcContext&, const QString& text, int) -> QVariant { return text; };
    return cell;
}

TrunkCell NumberCell(NumberCellRule rule)
{
    TrunkCell cell;
    cell.show = [rule](MmcContext& context, const QVariant& stored, int) {
        if (!IsTrunkByteNotSet(stored))
            return QString::number(stored.toInt() + rule.shownOffset);
        return rule.notSetShowsCodeZero ? ListText(context, 0) : rule.notSetText;
    };
    cell.store = [rule](MmcContext& context, const QString& text, int) -> QVariant {
        if (text.isEmpty())
            return rule.emptyStores;
        if (rule.codeZeroIsNotSet && text == ListText(context, 0).trimmed())
            return rule.emptyStores;
        return LeadingDigits(text) - rule.shownOffset;
    };
    return cell;
}

TrunkCell PlainNumberCell()
{
    TrunkCell cell;
    cell.show = [](MmcContext&, const QVariant& stored, int) {
        return stored.isNull() ? QStringLiteral("0") : QString::number(stored.toInt());
    };
    cell.store = [](MmcContext&, const QString& text, int) -> QVariant {
        return text.isEmpty() ? 0 : LeadingDigits(text);
    };
    return cell;
}

TrunkCell WithColumnDefaultWithoutRecord(TrunkCell cell)
{
    cell.noRecord = [](MmcContext& context, int col) { return DefaultTextOfColumn(context, col); };
    return cell;
}

TrunkCell PortOrDigitsCell()
{
    TrunkCell cell;
    cell.show = [](MmcContext& context, const QVariant& stored, int) {
        return IsTrunkWordNotSet(stored) ? QString() : PortOrDigitsText(stored.toInt(), context.tenant);
    };
    cell.store = [](MmcContext& context, const QString& text, int) -> QVariant {
        if (text.isEmpty())
            return kNoPort;
        const PortOrDigitsWord entry = PortOrDigitsWordOf(text, context.tenant);
        if (!entry.refusal.isEmpty())
            throw TrunkCellRefused(entry.refusal);
        return entry.word;
    };
    cell.unchangedKeepsStored = true;
    return cell;
}

std::vector<TrunkColumn> EveryValueColumn(const GridModel& grid, const TrunkCell& cell)
{
    std::vector<TrunkColumn> columns;
    for (int col = grid.fixedCols(); col < grid.cols(); ++col)
        columns.push_back({col, col - 1, cell});
    return columns;
}

} // namespace q40
