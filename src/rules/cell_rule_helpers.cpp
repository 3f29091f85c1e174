/*
 * Supplies the shared pieces of per-MMC editability rules and value lists. Editability helpers
 * read trimmed texts and write the grid's edit mode; two of them return closures with their
 * columns or rows built in. ListBuilder gathers items joined by "|" in its own string, and the
 * grid receives the list only when done() is called.
 */
#include "rules/cell_rule_helpers.h"
#include "core/applicability.h"
#include "core/card_lookup.h"
#include "core/port_lookup.h"
#include "platform/vb/runtime.h"
#include "rules/validator_protocol.h"
#include <algorithm>
#include <vector>

namespace q40 {

using namespace rules;

bool IsOneOf(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

void SetEditable(MmcEditability& call, bool editable)
{
    call.grid.setEditable(int(editable ? EditMode::KeyboardMouse : EditMode::None));
}

QString CellText(const MmcEditability& call, int row, int col)
{
    return vb::Trim(call.grid.textMatrix(row, col));
}

QString ItemText(MmcEditability& call, int id)
{
    return vb::Trim(GetItemText(call.valueList, id));
}

MmcEditabilityRule EditableOnceKeyed(std::initializer_list<int> cols, int keyCol)
{
    // The closure runs long after this call, when the array behind the initializer_list is gone,
    // so the columns are copied into a vector it owns.
    const std::vector<int> taken(cols);
    return [taken, keyCol](MmcEditability& call) {
        if (std::find(taken.begin(), taken.end(), call.col) == taken.end())
            return;
        // With keyCol -1, column 5 waits for column 4; with keyCol 1 it waits for column 1.
        const int key = keyCol < 0 ? call.col - 1 : keyCol;
        SetEditable(call, !CellText(call, call.row, key).isEmpty());
    };
}

void EditableOnceColumnOneHolds(MmcEditability& call)
{
    if (call.col != 1)
        SetEditable(call, !CellText(call, call.row, 1).isEmpty());
}

MmcEditabilityRule EditableInRows(std::initializer_list<std::pair<int, int>> rows)
{
    const std::vector<std::pair<int, int>> taken(rows);
    return [taken](MmcEditability& call) {
        bool editable = false;
        // Both ends of a range count; a row in none of them becomes read-only.
        for (const auto& [from, to] : taken)
            editable = editable || (call.row >= from && call.row <= to);
        SetEditable(call, editable);
    };
}

void EditableUnlessStationBeside(MmcEditability& call)
{
    const QString number = call.grid.textMatrix(call.row, call.col - 1);
    SetEditable(call, vb::Trim(number).isEmpty() || !CheckNumberOfLineType(TenantIndexOf(call.sheet), number));
}

QString ListBuilder::t(int id) const
{
    // The text comes untrimmed here, unlike ItemText.
    return GetItemText(call_.valueList, id);
}

ListBuilder& ListBuilder::plain(std::initializer_list<QString> items)
{
    list_.clear();
    bool first = true;
    for (const QString& item : items) {
        // The flag, not an empty list_, decides about the separator: the items "" and "A" give
        // "|A", so an empty first item still counts.
        list_ += (first ? QString() : QStringLiteral("|")) + item;
        first = false;
    }
    return *this;
}

ListBuilder& ListBuilder::plainIds(std::initializer_list<int> ids)
{
    list_.clear();
    bool first = true;
    for (const int id : ids) {
        list_ += (first ? QString() : QStringLiteral("|")) + t(id);
        first = false;
    }
    return *this;
}

ListBuilder& ListBuilder::startWith(const QString& item)
{
    list_ = item;
    return *this;
}

ListBuilder& ListBuilder::append(const QString& item)
{
    list_ += QLatin1Char('|') + item;
    return *this;
}

ListBuilder& ListBuilder::appendIds(int from, int to)
{
    for (int id = from; id <= to; ++id)
        append(t(id));
    return *this;
}

ListBuilder& ListBuilder::appendNumbers(int from, int to, bool twoDigits)
{
    // With twoDigits, 7 becomes "07"; numbers of two or more digits are unchanged.
    for (int n = from; n <= to; ++n)
        append(twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n));
    return *this;
}

void ListBuilder::done()
{
    call_.grid.setComboList(list_);
}

QString CellText(const MmcValueList& call, int row, int col)
{
    return vb::Trim(call.grid.textMatrix(row, col));
}

int CardOfRowPort(const MmcValueList& call)
{
    return GetCardOfPort(vb::CInt(call.grid.textMatrix(call.row, 0)));
}

} // namespace q40
