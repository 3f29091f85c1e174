// The editing rules of the group, each kept in its MMC's description.
//   845 (every cell whose text changed): lengths of the texts, addresses, ranges, rows that may
//       not be emptied, and the system's channels (rows 8-13), each given once and kept in
//       increasing order with the unused rows ("0") last;
//   852: a value goes to the row of the partner code too (gCodePairs);
//   853: on the pages of types 5-7 a value goes to the other rows of its group of four;
//   the rows of 845 that are typed, their lists and keys; the lists and editable cells of 848,
//   849, 854 and 857.
#include "core/applicability.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/cell_rule_helpers.h"
#include "rules/column_validators.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/key_classes.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include <array>

namespace q40 {

using namespace rules;

namespace {

constexpr int kTextNone = 10000;   // "NONE": a value not set
constexpr int kFirstChannelRow = 8;
constexpr int kLastChannelRow = 13;
const QString kNoChannel = QStringLiteral("0");
constexpr int kCodeCol852 = 3;

bool oneOf(int row, std::initializer_list<int> rows)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

void channelRule(MmcAfterEdit& call)
{
    const int last = gCountryId == 1 ? 11 : 13;
    CheckNumberRange(&call.sheet, call.row, call.col, 0, last, call.text);
    if (!gEditAccepted)
        return;
    CheckDuplicateInRange(&call.sheet, kFirstChannelRow, kLastChannelRow, call.row, call.col, kNoChannel);
    if (!gEditAccepted)
        return;
    KeepColumnOrdered(&call.sheet, kFirstChannelRow, kLastChannelRow, call.col, kNoChannel);
}

void rule845(MmcAfterEdit& call)
{
    const int row = call.row;
    const auto range = [&call](int min, int max) {
        CheckNumberRange(&call.sheet, call.row, call.col, min, max, call.text);
    };
    const auto maxLength = [&call](int n) {
        CheckMaxLengthCut(&call.sheet, call.row, call.col, n, int(call.text.size()));
    };
    if (row == 1) {
        maxLength(6);
    } else if (row == 2) {
        maxLength(5);
    } else if (row == 4) {
        maxLength(13);
    } else if (row == 22) {
        maxLength(12);
    } else if (row == 62) {
        maxLength(11);
    } else if (oneOf(row, {3, 14, 15, 16, 17, 19, 20, 31, 32, 52, 53, 54, 60})) {
        if (call.text.trimmed().isEmpty())
            rules::RefuseSilently(call.grid, call.row, call.col);
    } else if (oneOf(row, {5, 6, 18, 21, 46, 47, 48, 55, 56, 57})) {
        CheckIpAddress(&call.sheet, row, call.col, call.text);
    } else if (row >= kFirstChannelRow && row <= kLastChannelRow) {
        channelRule(call);
    } else if (row >= 23 && row <= 30) {
        range(0, 65535);
    } else if (row >= 37 && row <= 45) {
        range(0, 9999);
    } else if (row == 61) {
        range(0, 99);
    }
}

// ---- MMC 852: the value of a row goes to the row of its partner code too
int rowOfCode(const GridModel& grid, const QString& code)
{
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (grid.textMatrix(row, kCodeCol852).trimmed() == code)
            return row;
    }
    return -1;
}

void rule852(MmcAfterEdit& call)
{
    if (call.text.trimmed().isEmpty()) {
        rules::RefuseSilently(call.grid, call.row, call.col);
        return;
    }
    const QString code = call.grid.textMatrix(call.row, kCodeCol852).trimmed();
    const auto copyTo = [&call](const QString& partner) {
        const int row = rowOfCode(call.grid, partner);
        if (row < 0 || row == call.row)
            return false;
        call.grid.setTextMatrix(row, call.col, call.text);
        return true;
    };
    for (int i = 0; i < gCodePairs.size(); ++i) {
        if (gCodePairs[i].first == code) {
            if (copyTo(gCodePairs[i].second))
                return;
            break;
        }
    }
    for (int i = 0; i < gCodePairs.size(); ++i) {
        if (gCodePairs[i].second == code) {
            copyTo(gCodePairs[i].first);
            return;
        }
    }
}

// ---- MMC 853: on the pages of types 5-7 the rows go in groups of four (rows 1-4, 5-8 ...)
void rule853(MmcAfterEdit& call)
{
    const int page = call.sheet.lblIndex2().caption().toInt();
    if (page < 4 || page > 6)
        return;
    const int first = call.row - (call.row - 1) % 4;
    const QString text = call.text.trimmed();
    for (int row = first; row < first + 4 && row < call.grid.rows(); ++row) {
        if (row != call.row)
            call.grid.setTextMatrix(row, call.col, text);
    }
}

// ---- Editability, lists and keys

// The channels the base station uses, in ascending order, closed by a free one.
void channelList(ListBuilder& list)
{
    constexpr int kSlots = 6;
    constexpr int kChannels = 15;
    std::array<int, kSlots> inUse{};
    auto rs = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 845 WHERE item = 0 and wbs_no = 0"));
    if (!rs->eof() && !rs->field(F845::data46).isNull() && !rs->field(F845::data47).isNull()) {
        const int mask = rs->field(F845::data46).toInt() * 256 + rs->field(F845::data47).toInt();
        int next = 0;
        for (int i = 0; i < kChannels; ++i) {
            if (!(mask & (1 << (14 - i))))
                continue;
            if (next >= kSlots)
                throw IndexError(QStringLiteral("more than six channels in use"));
            inUse[std::size_t(next++)] = i + 1;
        }
    }
    list.startWith(LoadTitleString(rules::Text::NoDevice));
    for (int s = 0; s < kSlots; ++s) {
        list.append(QStringLiteral("USE CH %1: %2").arg(s + 1).arg(inUse[std::size_t(s)]));
        if (inUse[std::size_t(s)] == 0)
            break;
    }
    list.done();
}

void valueList845(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (IsOneOf(row, {3, 31, 32, 60})) {
        list.plainIds({0, 1}).done();
    } else if (row >= 14 && row <= 17) {
        list.plainIds({20, 22, 28, 38, 40}).done();
    } else if (row == 19) {
        list.plainIds({60, 61, 62}).done();
    } else if (row == 20 || row == 52) {
        list.startWith(list.t(10)).appendIds(11, 15).done();
    } else if (row == 51) {
        channelList(list);
    } else if (row == 53) {
        list.startWith(list.t(70)).appendIds(71, 80).done();
    } else if (row == 54) {
        list.startWith(list.t(101)).appendIds(102, 195).done();
    }
}

bool keys845(const MmcKey& key)
{
    using namespace keys;
    return KeyClassOfRow(key.row,
                         {{1, 1, anyUpTo(7)}, {2, 2, anyUpTo(6)}, {4, 4, anyUpTo(14)}, {22, 22, anyUpTo(13)}, {62, 62, anyUpTo(12)}, {5, 6, digitsDot(15)}, {18, 18, digitsDot(15)}, {21, 21, digitsDot(15)}, {46, 48, digitsDot(15)}, {55, 57, digitsDot(15)}, {8, 13, digits(3)}, {61, 61, digits(3)}, {23, 30, digits(6)}, {37, 45, digits(6)}},
                         none)
        .takes(key.key, key.bytes);
}

void editable848(MmcEditability& call)
{
    // An entry without a port shows code 0 of the MMC's value list, as its fill and save do.
    const QString cardStatus = vb::Trim(GetItemText(call.valueList, 0));
    if (call.col == 1)
        SetEditable(call, !gOnLine && CellText(call, call.row, 1) != cardStatus);
    else if (call.col == 2)
        SetEditable(call, CellText(call, call.row, 1) == cardStatus);
}

// Off-line, an entry may keep its value or be reset to code 0.
void valueList848(MmcValueList& call)
{
    if (call.col != 1 || gOnLine)
        return;
    ListBuilder list(call);
    const QString own = call.grid.textMatrix(call.row, call.col);
    if (own != list.t(0))
        list.plain({own, list.t(0)}).done();
}

// The first entry takes column 2, the others column 3.
void editable849(MmcEditability& call)
{
    const bool first = LeadingNumber(call.grid.textMatrix(call.row, 0)) == 0;
    if (call.col == 2)
        SetEditable(call, first);
    else if (call.col == 3)
        SetEditable(call, !first);
}

void valueList857(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (row == 1 || row == 2)
        list.plainIds({192, 193}).done();
    else if (row >= 3 && row <= 8)
        list.plainIds({192, 193, 194}).done();
    else if (row >= 9 && row <= 12)
        list.plainIds({194}).done();
    else if (row >= 13 && row <= 16)
        list.plainIds({194, 195, 196, 197}).done();
    else if (row == 17)
        list.plainIds({194, 198, 199, 200}).done();
    else if (row >= 18 && row <= 20)
        list.plainIds({198, 199, 200}).done();
    else if (row == 21 || row == 22)
        list.plainIds({198, 199, 200, 201}).done();
    else if (row == 23 || row == 24)
        list.plainIds({200, 201, 202}).done();
}

} // namespace

MmcEditRules RulesOf845()
{
    return {
        .afterEdit = rule845,
        .editability = EditableInRows({{1, 13}, {18, 32}, {37, 57}, {60, 62}}),
        .valueList = valueList845,
        .listWithoutDigitFrom = 0,
        .keys = keys845,
        .withoutDigit = true,
    };
}

// MMC 846: the codec (column 14) offers "not set" (text 10000) before its two codecs.
MmcEditRules RulesOf846()
{
    return {.valueList = [](MmcValueList& call) {
        constexpr int kCodecCol = 14;
        if (call.col == kCodecCol)
            ListBuilder(call).startWith(LoadTitleString(kTextNone)).appendIds(20, 21).done();
    }};
}

MmcEditRules RulesOf848()
{
    return {.editability = editable848, .valueList = valueList848};
}

MmcEditRules RulesOf849()
{
    return {.editability = editable849};
}

MmcEditRules RulesOf852()
{
    return {.afterEdit = rule852};
}

MmcEditRules RulesOf853()
{
    return {.afterEdit = rule853};
}

MmcEditRules RulesOf854()
{
    return {.editability = EditableOnceKeyed({2}, 1)};
}

MmcEditRules RulesOf857()
{
    return {.valueList = valueList857};
}

} // namespace q40
