/*
 * Fills the drop-down list of a grid cell with the values that fit the row, column, group,
 * country, database version or neighbouring cells at that moment. RegisterValueListRules ties a
 * handler to each MMC number; a handler gets one MmcValueList, decides from its position and the
 * global settings which texts belong, and gives the grid a single string with the items parted by
 * "|". Most handlers put that string together with ListBuilder, which takes item texts by number
 * from the call's own value list. The grid is changed only at the end of such a chain, so a
 * handler that finds no matching case leaves the grid's list untouched.
 */
#include "rules/value_list_rules.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/class_settings.h"
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/value_errors.h"
#include "platform/vb/runtime.h"
#include "rules/config_access.h"
#include "rules/mmc_rules.h"
#include "rules/rule_text.h"
#include "sheet/card_config.h"
#include <array>
#include <initializer_list>

namespace q40 {

using namespace rules;

namespace {

// Builds a list as the rules describe it: a plain sequence joins its items, "start with" puts
// an item first, "append" adds "|" and the item (so a list built only by appending begins
// with "|" and also takes a typed value where the caller keeps it so).
class ListBuilder {
public:
    // Keeps a reference, not a copy, so a builder must not outlive the call it was made from; the
    // handlers create it as a local or a temporary.
    explicit ListBuilder(MmcValueList& call) : call_(call) {}

    QString t(int id) const { return GetItemText(call_.valueList, id); }

    // Discards whatever was collected before, so it has to open a chain; items appended after it
    // are kept.
    ListBuilder& plain(std::initializer_list<QString> items)
    {
        list_.clear();
        // A flag, not a test for an empty list_, decides on the separator, so an empty first item
        // still keeps its place: "" and "A" give "|A".
        bool first = true;
        for (const QString& item : items) {
            list_ += (first ? QString() : QStringLiteral("|")) + item;
            first = false;
        }
        return *this;
    }
    // Like plain, but with text numbers: {0, 5} gives the texts 0 and 5 as two items and nothing
    // from between them. Use appendIds for a run of numbers.
    ListBuilder& plainIds(std::initializer_list<int> ids)
    {
        list_.clear();
        bool first = true;
        for (const int id : ids) {
            list_ += (first ? QString() : QStringLiteral("|")) + t(id);
            first = false;
        }
        return *this;
    }
    // Replaces the collected list, so it too must come first; what follows it is then joined
    // without a leading "|".
    ListBuilder& startWith(const QString& item)
    {
        list_ = item;
        return *this;
    }
    ListBuilder& append(const QString& item)
    {
        list_ += QLatin1Char('|') + item;
        return *this;
    }
    // Both ends are included: 10 to 12 adds three items. If from is above to, nothing is added.
    ListBuilder& appendIds(int from, int to)
    {
        for (int id = from; id <= to; ++id)
            append(t(id));
        return *this;
    }
    // With twoDigits, numbers below 10 are padded with a zero, so 0 to 23 runs from "00" to "23";
    // otherwise they appear as they are. Both ends are included.
    ListBuilder& appendNumbers(int from, int to, bool twoDigits = false)
    {
        for (int n = from; n <= to; ++n)
            append(twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n));
        return *this;
    }
    // The one place where the builder touches the grid. Without it the collected text is simply
    // dropped, which is why handlers can create a builder before they know whether a list applies.
    void done() { call_.grid.setComboList(list_); }

private:
    MmcValueList& call_;
    QString list_;
};

QString cell(const MmcValueList& call, int row, int col)
{
    return vb::Trim(call.grid.textMatrix(row, col));
}

bool in(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The card type of the port in column 0 (a port that is no number fails the list).
int cardOfRowPort(const MmcValueList& call)
{
    return GetCardOfPort(vb::CInt(call.grid.textMatrix(call.row, 0)));
}

// Only columns 5, 8, 11, 14 and 17 have a list, and its content follows the cell just left of
// them: for column 8 the kind is read from column 7. A kind that is neither text 1 nor text 2 sets
// no list.
void mmc115(MmcValueList& call)
{
    if (!in(call.col, {5, 8, 11, 14, 17}))
        return;
    ListBuilder list(call);
    const QString kind = cell(call, call.row, call.col - 1);
    if (kind == list.t(1))
        list.appendNumbers(0, 23, true).done();
    else if (kind == list.t(2))
        list.appendIds(10, 21).done();
}

void mmc121(MmcValueList& call)
{
    ListBuilder list(call);
    // For country 0 the list opens with text 0 and so has no leading "|"; for other countries it
    // begins with the "|" of the first appended item.
    if (gCountryId == 0)
        list.startWith(list.t(0));
    list.appendIds(1, 11);
    if (gDbVersion >= 245)
        list.append(list.t(12));
    // The version conditions add up: at version 300 the list ends with text 12, while at 410 in
    // country 21 it ends with texts 12 and 13.
    if (gDbVersion >= 410 && gCountryId == 21)
        list.append(list.t(13));
    list.done();
}

// The kind in column 2 picks the list, but differently by country. In country 1 each kind except
// text 4 gets texts 10 to 12. Elsewhere text 0 gets 10 to 12, text 4 gets no list and any other
// kind gets 20 to 37.
void mmc411(MmcValueList& call)
{
    ListBuilder list(call);
    const QString kind = cell(call, call.row, 2);
    const bool noList = kind == vb::Trim(list.t(4));
    if (gCountryId == 1) {
        if (!noList)
            list.appendIds(10, 12).done();
    } else if (kind == vb::Trim(list.t(0))) {
        list.appendIds(10, 12).done();
    } else if (!noList) {
        list.appendIds(20, 37).done();
    }
}

void mmc419(MmcValueList& call)
{
    // The highest number offered depends on the column, and 0 marks a column without a list.
    // Column 3 gives text 0 followed by 1 to 5.
    const int last = call.col == 2 ? 8 : call.col == 3 ? 5 : call.col == 4 ? 9 : 0;
    if (last == 0)
        return;
    ListBuilder list(call);
    list.startWith(list.t(0)).appendNumbers(1, last).done();
}

void mmc601(MmcValueList& call)
{
    ListBuilder list(call);
    if (call.row == 3) {
        // The number at the start of the column's heading in row 0 is compared with
        // gGroupPortBase1; the matching column is offered only texts 0 and 5.
        if (LeadingNumber(call.grid.textMatrix(0, call.col)) == gGroupPortBase1)
            list.plainIds({0, 5}).done();
        else
            list.appendIds(0, gDbVersion >= 245 ? 8 : 7).done();
    } else if (call.row == 4) {
        // The list of row 4 depends on what row 3 of the same column holds now, so it must be
        // worked out anew after row 3 changes.
        const QString kind = cell(call, 3, call.col);
        const auto is = [&](int id) { return kind == vb::Trim(list.t(id)); };
        // These kinds get two choices, the others a third one, text 12. Kind 2 belongs to the
        // short list only in country 1.
        if (is(1) || is(3) || is(4) || is(6) || is(7) || is(8) || (is(2) && gCountryId == 1))
            list.plainIds({10, 11}).done();
        else
            list.appendIds(10, 12).done();
    } else if (call.row == 78) {
        list.plainIds({20, 21}).done();
    }
}

// The card types a slot of the card sheet offers: by the cabinet and the row.
QString cardList(const MmcValueList& call)
{
    // The group index serves as the cabinet number. In cabinet 0, rows 1 and 2 take cards of
    // position 2 and rows 3 to 5 those of position 1 or 2; in cabinet 1 only row 3 takes both, and
    // rows 1, 2, 4 and 5 take position 2. Rows 6 to 8 are tested without regard to the cabinet.
    const int cabinet = call.groupIndex;
    const int row = call.row;
    QString statement;
    QVariantList bound;
    if ((cabinet == 0 && (row == 1 || row == 2)) || (cabinet == 1 && in(row, {1, 2, 4, 5}))) {
        statement = QStringLiteral("SELECT * FROM card_define WHERE position = 2 ORDER BY name");
    } else if ((cabinet == 0 && in(row, {3, 4, 5})) || (cabinet == 1 && row == 3)) {
        statement = QStringLiteral("SELECT * FROM card_define WHERE (position = 1 or position = 2) ORDER BY name");
    } else if (in(row, {6, 7, 8})) {
        statement = QStringLiteral("SELECT * FROM card_define WHERE position = ? ORDER BY name");
        // For these rows the row number is itself the position looked up, so row 7 offers the
        // cards whose position is 7.
        bound = {row};
    } else {
        // The caller hands this empty result to the grid as well, so here a row without cards
        // replaces the previous list instead of leaving it.
        return {};
    }
    // The "no device" text comes first and is there even when no card applies, so a slot can be
    // emptied.
    QString list = LoadTitleString(Text::NoDevice);
    auto cards = ReferenceDb().openRecordset(statement, bound);
    for (; !cards->eof(); cards->moveNext()) {
        if (IsRowApplicable(*cards))
            list += QLatin1Char('|') + cards->field(1).toString();
    }
    return list;
}

void mmc806(MmcValueList& call)
{
    if (call.col == 1) {
        call.grid.setComboList(cardList(call));
    } else if (call.col == 2) {
        const QString card = cell(call, call.row, 1);
        // The option in column 2 is offered only once column 1 names a real card. The text
        // compared is the same one that cardList puts first, trimmed on both sides.
        if (!card.isEmpty() && card != vb::Trim(LoadTitleString(Text::NoDevice)))
            ListBuilder(call).plainIds({0, 1}).done();
    }
}

void mmc845(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (in(row, {3, 31, 32, 60})) {
        list.plainIds({0, 1}).done();
    } else if (row >= 14 && row <= 17) {
        list.plainIds({20, 22, 28, 38, 40}).done();
    } else if (row == 19) {
        list.plainIds({60, 61, 62}).done();
    } else if (row == 20 || row == 52) {
        list.startWith(list.t(10)).appendIds(11, 15).done();
    } else if (row == 51) {
        // The channels the base station uses, in ascending order, closed by a free one.
        constexpr int kSlots = 6;
        constexpr int kChannels = 15;
        std::array<int, kSlots> inUse{};
        // The channels come from the stored configuration, not from the cells of the sheet.
        auto rs = ConfigDb().openRecordset(QStringLiteral("SELECT * FROM 845 WHERE item = 0 and wbs_no = 0"));
        // With no row, or with either byte null, inUse stays all zero and the list shows just the
        // first slot with channel 0.
        if (!rs->eof() && !rs->field(46).isNull() && !rs->field(47).isNull()) {
            // Field 46 is the high byte and field 47 the low one. Bit 14 stands for channel 1 and
            // bit 0 for channel 15; bit 15 is not looked at. With 65 and 0 the mask is 16640, bits
            // 14 and 8 are set, and the channels are 1 and 7.
            const int mask = rs->field(46).toInt() * 256 + rs->field(47).toInt();
            int next = 0;
            for (int i = 0; i < kChannels; ++i) {
                if (!(mask & (1 << (14 - i))))
                    continue;
                // A seventh channel would not fit into inUse. The exception leaves before done, so
                // the grid gets no partial list.
                if (next >= kSlots)
                    throw IndexError(QStringLiteral("more than six channels in use"));
                inUse[std::size_t(next++)] = i + 1;
            }
        }
        list.startWith(LoadTitleString(Text::NoDevice));
        for (int s = 0; s < kSlots; ++s) {
            list.append(QStringLiteral("USE CH %1: %2").arg(s + 1).arg(inUse[std::size_t(s)]));
            // The first zero is still listed as the free slot, then the loop ends: channels 1 and
            // 7 give three entries, the last being "USE CH 3: 0". When all six slots are taken
            // there is no free entry.
            if (inUse[std::size_t(s)] == 0)
                break;
        }
        list.done();
    } else if (row == 53) {
        list.startWith(list.t(70)).appendIds(71, 80).done();
    } else if (row == 54) {
        list.startWith(list.t(101)).appendIds(102, 195).done();
    }
}

// Rows that share a list are grouped, and rows named in no branch get none. Rows 23 and 24 use the
// same texts as rows 20 and 58 but stop at 33, one short of 34.
void mmc835(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (row == 1) {
        list.startWith(list.t(132)).appendIds(133, 172).done();
    } else if (in(row, {2, 3, 4, 5, 9, 16, 17, 33, 34, 37, 39, 40, 41, 42, 46, 53, 54, 61, 67})) {
        list.plainIds({10, 11}).done();
    } else if (row == 8 || row == 45) {
        list.startWith(list.t(41)).appendIds(42, 52).done();
    } else if (row == 19) {
        list.plainIds({1, 4}).done();
    } else if (row == 20 || row == 58) {
        list.startWith(list.t(30)).appendIds(31, 34).done();
    } else if (row == 21 || row == 22) {
        list.startWith(list.t(62)).appendIds(63, 69).done();
    } else if (row == 23 || row == 24) {
        list.startWith(list.t(30)).appendIds(31, 33).done();
    } else if (row == 38) {
        // Row 38 offers a selection from the texts of row 1: 132, 133, 149 to 152 and 165 to 168.
        // From version 269 on it also has 181 to 185, which row 1 does not offer.
        list.startWith(list.t(132)).append(list.t(133)).appendIds(149, 152).appendIds(165, 168);
        if (gDbVersion >= 269)
            list.appendIds(181, 185);
        list.done();
    } else if (row == 68) {
        list.startWith(list.t(70)).appendIds(71, 73).done();
    }
}

// Row 17 is the one that depends on the database version: from 262 on it has the three texts 40 to
// 42, before that the pair 0 and 1 also used by rows 1 and 4.
void mmc836(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (row == 1 || row == 4)
        list.plainIds({0, 1}).done();
    else if (row == 2)
        list.startWith(list.t(5)).appendIds(6, 9).done();
    else if (row == 3)
        list.plainIds({10, 11}).done();
    else if (row == 11)
        list.plainIds({15, 16}).done();
    else if (row == 12)
        list.plainIds({20, 21}).done();
    else if (row == 13)
        list.plainIds({25, 26, 27}).done();
    else if (row == 14 || row == 16)
        list.plainIds({30, 31}).done();
    else if (row == 17)
        (gDbVersion >= 262 ? list.plainIds({40, 41, 42}) : list.plainIds({0, 1})).done();
}

// Rows 49 and 50 draw on overlapping texts: row 49 offers 22 to 24, row 50 the wider run 21 to 29.
// A changed text among 22 to 24 therefore shows in both.
void mmc841(MmcValueList& call)
{
    ListBuilder list(call);
    const int row = call.row;
    if (row == 27)
        list.plainIds({10, 11, 12}).done();
    else if (in(row, {41, 42, 119, 143}))
        list.plainIds({50, 51}).done();
    else if (row == 49)
        list.startWith(list.t(22)).appendIds(23, 24).done();
    else if (row == 50)
        list.startWith(list.t(21)).appendIds(22, 29).done();
    else if (row == 52)
        list.plainIds({40, 41}).done();
    else if (row == 53)
        list.plainIds({70, 71}).done();
    else if (row == 84)
        list.plainIds({60, 61, 62}).done();
}

// The rows pick from one pool of texts, 192 to 202, and neighbouring groups overlap. Rows 9 to 12
// offer a single value, text 194, as a list of one item.
void mmc857(MmcValueList& call)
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

// The system parameter sheets: rows of options, one of base 10 and one of base 20; `shift`
// moves the rows of MMC 805 to those of MMC 8051.
MmcValueListRule parameterLists(int lastOptionRow, int shift)
{
    // Both numbers are captured by value because the returned rule is called long after this
    // function has ended. With a shift of 80 the special rows 74, 75, 77 and 78 become 154, 155,
    // 157 and 158.
    return [lastOptionRow, shift](MmcValueList& call) {
        ListBuilder list(call);
        const int row = call.row;
        if ((row >= 1 && row <= lastOptionRow) || row == 74 + shift || row == 75 + shift)
            list.appendIds(0, 3).done();
        else if (row == 77 + shift)
            list.appendIds(10, 11).done();
        else if (row == 78 + shift)
            list.appendIds(20, 26).done();
    };
}

} // namespace

void RegisterValueListRules()
{
    RegisterValueListOfMmc(115, mmc115);
    RegisterValueListOfMmc(120, [](MmcValueList& call) {
        if (call.col == 7) {
            ListBuilder list(call);
            // Gives "01" to "99" and then text 50 as the last choice.
            list.appendNumbers(1, 99, true).append(list.t(50)).done();
        }
    });
    RegisterValueListOfMmc(121, mmc121);
    RegisterValueListOfMmc(411, mmc411);
    RegisterValueListOfMmc(419, mmc419);
    RegisterValueListOfMmc(435, [](MmcValueList& call) {
        ListBuilder list(call);
        // The card behind the row's port decides: types 48 to 51 are offered only texts 3 and 4,
        // others the full run 0 to 4.
        if (in(cardOfRowPort(call), {48, 49, 50, 51}))
            list.appendIds(3, 4).done();
        else
            list.appendIds(0, 4).done();
    });
    RegisterValueListOfMmc(505, [](MmcValueList& call) { ListBuilder(call).appendNumbers(2000, 2099).done(); });
    RegisterValueListOfMmc(601, mmc601);
    RegisterValueListOfMmc(701, [](MmcValueList& call) {
        ListBuilder list(call);
        if (call.groupIndex == 4)
            list.appendIds(10, 17).done();
        else
            list.plainIds({0, 1}).done();
    });
    RegisterValueListOfMmc(716, [](MmcValueList& call) {
        ListBuilder list(call);
        if (call.groupIndex == 0)
            list.plainIds({10, 11}).done();
        else if (call.groupIndex == 1 && call.col == 2)
            list.appendIds(20, 23).done();
    });
    RegisterValueListOfMmc(749, [](MmcValueList& call) {
        ListBuilder list(call);
        // Card types 67 and 68 lose the last choice, text 3.
        list.appendIds(0, in(cardOfRowPort(call), {67, 68}) ? 2 : 3).done();
    });
    RegisterValueListOfMmc(806, mmc806);
    RegisterValueListOfMmc(823, [](MmcValueList& call) {
        ListBuilder list(call);
        // The setting number is taken from the front of column 0, so the cell may carry more text
        // after it.
        const int setting = int(LeadingNumber(call.grid.textMatrix(call.row, 0)));
        const ClassSettingKind kind = KindOfClassSetting(setting);
        // The order of the tests matters: a setting that is no choice gets the numbers 0 to 3
        // whatever its number is; only choices are then split by kFirstNumberClassSetting, the
        // later ones taking four texts from kind.base on.
        if (!kind.choice)
            list.appendNumbers(0, 3).done();
        else if (setting >= kFirstNumberClassSetting)
            list.appendIds(kind.base, kind.base + 3).done();   // setting 50 of older files
        else
            list.plainIds({10, 11}).done();
    });
    RegisterValueListOfMmc(826, [](MmcValueList& call) {
        ListBuilder list(call);
        if (call.col == 1)
            list.plain({QStringLiteral("1"), QStringLiteral("2"), list.t(5)}).done();
        else if (call.col == 2)
            list.appendNumbers(1, 5).append(list.t(5)).done();
    });
    RegisterValueListOfMmc(844, [](MmcValueList& call) {
        if (call.col != 2)
            return;
        ListBuilder list(call);
        // The first 60 ports counted from gMmc844PortBase have two choices, later ones three. With
        // a base of 100, port 159 gets two and port 160 gets three.
        if (vb::CInt(call.grid.textMatrix(call.row, 0)) < gMmc844PortBase + 60)
            list.plainIds({0, 1}).done();
        else
            list.plainIds({0, 1, 2}).done();
    });
    RegisterValueListOfMmc(848, [](MmcValueList& call) {
        // While on line the handler sets no list.
        if (call.col != 1 || gOnLine)
            return;
        ListBuilder list(call);
        const QString own = call.grid.textMatrix(call.row, call.col);
        // The cell can keep its present value or change to text 0; if it already shows text 0
        // there is nothing to choose and no list is set. The cell text is used untrimmed, so the
        // first item matches it exactly.
        if (own != list.t(0))
            list.plain({own, list.t(0)}).done();
    });
    RegisterValueListOfMmc(324, [](MmcValueList& call) {
        ListBuilder list(call);
        if (call.row == 2)
            list.plainIds({0, 1}).done();
        else if (call.row >= 4 && call.row <= 34 && call.row % 2 == 0)
            list.startWith(list.t(10)).appendIds(11, 18).done();
    });
    RegisterValueListOfMmc(862, [](MmcValueList& call) {
        ListBuilder list(call);
        if (call.row == 2)
            list.plainIds({0, 1}).done();
        else if (call.row >= 4 && call.row <= 34 && call.row % 2 == 0)
            list.plainIds({10, 11}).done();
    });
    RegisterValueListOfMmc(805, parameterLists(64, 0));
    // The last option row moves by the same 80 as the special rows: 64 becomes 144. Change both
    // arguments together.
    RegisterValueListOfMmc(8051, parameterLists(144, 80));
    RegisterValueListOfMmc(835, mmc835);
    RegisterValueListOfMmc(836, mmc836);
    RegisterValueListOfMmc(841, mmc841);
    RegisterValueListOfMmc(845, mmc845);
    RegisterValueListOfMmc(857, mmc857);
}

} // namespace q40
