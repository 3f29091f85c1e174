#include "mmc/400/trunk_cells.h"
#include "core/applicability.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "mmc/common/nibble_pair.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include <limits>

namespace q40 {

namespace {

constexpr int kByteNotSet = 255;
constexpr int kNoStationText = 10000;
constexpr int kLargestPortOrDigit = 4096;   // a value above it is always packed digits
constexpr int kNoStationNorDigits = 30403;  // "%1" is neither a station number nor one to four digits

// Whether table 724 holds the port: only then does a 16-bit value of a port-or-digits field
// stand for a port. A packed number whose first digit is 0 ("0" is 0x0FFF) or "1000" (0x1000)
// would otherwise read as a port and be lost at the next save.
bool isNumberPlanPort(int value)
{
    if (!gDbConfig || value < 0 || value > kLargestPortOrDigit)
        return false;
    return !gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 724 WHERE port_no = ?"), {value})->eof();
}

bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

} // namespace

bool IsTrunkByteNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kByteNotSet;
}

bool IsTrunkWordNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kNoPort;
}

int TrunkLeadingNumber(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    long long value = 0;
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

QString ListText(MmcContext& context, int textId)
{
    return context.itemSelect ? GetItemText(*context.itemSelect, textId) : QString();
}

int CodeOfListText(MmcContext& context, const QString& text, int base)
{
    if (!context.itemSelect || text.isEmpty())
        return kByteNotSet - base;
    if (const auto code = ListCodeInRange(*context.itemSelect, text, base))
        return *code;
    // A text the list does not hold gives 255, and 255 less the base is what "not set" is seen
    // as through the column's base; a text of a lower range stores the same.
    const int code = GetItemValue(*context.itemSelect, text, false) - base;
    return code < 0 ? kByteNotSet - base : code;
}

QString DefaultTextOfColumn(MmcContext& context, int col)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, col) : QString();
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
        return TrunkLeadingNumber(text) - rule.shownOffset;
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
        return text.isEmpty() ? 0 : TrunkLeadingNumber(text);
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
        if (IsTrunkWordNotSet(stored))
            return QString();
        const int value = stored.toInt();
        if (isNumberPlanPort(value))
            return GetNumberOfPort(value, context.tenant);
        return UnpackDigitWord(value);
    };
    cell.store = [](MmcContext& context, const QString& text, int) -> QVariant {
        if (text.isEmpty())
            return kNoPort;
        const int port = GetPortOfNumber(text, context.tenant);
        if (port >= 0)
            return port;
        if (!isDigits(text) || text.size() > 4)
            throw TrunkCellRefused(LoadTitleString(kNoStationNorDigits).arg(text));
        return int(PackDigitWord(text));
    };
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
