// MMC 835: 68 frame settings down column 1, on two pages of rows that the group selector
// chooses (page 1 rows 1-37, page 2 rows 38-68). Every row is filled and saved whatever the
// page; the page only decides which rows are shown (the selector switches it without a fill).
#include "core/globals.h"
#include "core/lang.h"
#include "core/rounding.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/vb/runtime.h"
#include "sheet/selector_procs.h"
#include "sheet/sheet_window.h"
#include <cmath>
#include <map>

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kLastRow = 68;
constexpr int kMaskRow = 25;   // the one row on which 255 is a value (a bit mask)
constexpr int kShownRowHeight = 350;

enum class Shown {
    Stored,        // the value as stored
    Item,          // the value-list text of value + base
    FixedText,     // the value-list text `base`, whatever the value
    Bits,          // eight binary digits, bit 7 first
    ZeroIsFirst,   // text 10 for 0, else 11
    OneIsSecond,   // text 11 for 1, else 10
    Eighth,        // value / 8
    Tenth,         // value / 10
    AddressType,   // text value + 70 for 0 to 3, else value + 72
};

enum class Saved {
    Nothing,
    Code,
    Number,
    Word,
    Fixed,
    Bits,
    TimesEight,
    SignedTenfold,
    AddressType,
};

struct RowRule {
    Shown shown = Shown::Stored;
    int base = 0;
    Saved saved = Saved::Number;
    int value = 0;        // Saved::Fixed: the value; Saved::Code: the base
    int fromVersion = 0;  // written from this database version
};

std::map<int, RowRule> buildRules()
{
    std::map<int, RowRule> rules;
    auto set = [&](std::initializer_list<int> rows, RowRule rule) {
        for (const int r : rows)
            rules[r] = rule;
    };
    const RowRule onOff{Shown::Item, 10, Saved::Code, 10};
    set({1}, {Shown::Item, 100, Saved::Code, 100});
    set({2, 3, 4, 5, 9, 16, 17, 33, 34}, onOff);
    set({6, 7, 10, 14, 15, 18, 32}, {Shown::Stored, 0, Saved::Number});
    set({8}, {Shown::Stored, 0, Saved::Nothing});
    set({11, 12, 13, 28, 29, 30, 31}, {Shown::Stored, 0, Saved::Word});
    set({19}, {Shown::Item, 0, Saved::Code, 0});
    set({20}, {Shown::Item, 30, Saved::Code, 30});
    set({21, 22}, {Shown::Item, 60, Saved::Code, 60});
    set({23}, {Shown::FixedText, 30, Saved::Fixed, 0});
    set({24}, {Shown::FixedText, 31, Saved::Fixed, 1});
    set({25, 26, 27}, {Shown::Bits, 0, Saved::Bits});
    set({35, 36}, {Shown::FixedText, 11, Saved::Fixed, 1});
    set({37}, {Shown::ZeroIsFirst, 0, Saved::Code, 10, 267});
    set({38}, {Shown::Item, 100, Saved::Code, 100, 262});
    set({39, 40, 41, 42, 46, 53, 54}, {Shown::Item, 10, Saved::Code, 10, 262});
    set({43, 44, 47, 51, 52, 55, 57}, {Shown::Stored, 0, Saved::Number, 0, 262});
    set({45}, {Shown::Stored, 0, Saved::Nothing});
    set({48, 49, 50}, {Shown::Stored, 0, Saved::Word, 0, 262});
    set({56}, {Shown::Bits, 0, Saved::Bits, 0, 262});
    set({58}, {Shown::Item, 30, Saved::Code, 30, 262});
    set({59}, {Shown::Stored, 0, Saved::Word, 0, 265});
    set({60}, {Shown::Stored, 0, Saved::Number, 0, 265});
    set({61}, {Shown::OneIsSecond, 0, Saved::Code, 10, 267});
    set({62, 63, 65}, {Shown::Stored, 0, Saved::Number, 0, 267});
    set({64}, {Shown::Eighth, 0, Saved::TimesEight, 0, 267});
    set({66}, {Shown::Tenth, 0, Saved::SignedTenfold, 0, 267});
    set({67}, {Shown::ZeroIsFirst, 0, Saved::Code, 10, 267});
    set({68}, {Shown::AddressType, 0, Saved::AddressType, 70, 411});
    return rules;
}

const std::map<int, RowRule>& rules()
{
    static const std::map<int, RowRule> all = buildRules();
    return all;
}

RowRule ruleOf(int row)
{
    const auto it = rules().find(row);
    return it == rules().end() ? RowRule{} : it->second;
}

// Null, -1 and (but in the mask row) 255 are not set.
std::optional<qint64> setValue(const QVariant& stored, int row)
{
    if (stored.isNull() || !stored.isValid())
        return std::nullopt;
    const qint64 v = stored.toLongLong();
    if (v == -1 || (v == 255 && row != kMaskRow))
        return std::nullopt;
    return v;
}

QString shownText(MmcContext& context, int row, qint64 v)
{
    const RowRule rule = ruleOf(row);
    switch (rule.shown) {
    case Shown::Item: return net830::ItemText(context, int(v) + rule.base);
    case Shown::FixedText: return net830::ItemText(context, rule.base);
    case Shown::Bits: {
        QString bits;
        for (int b = 7; b >= 0; --b)
            bits += (v & (1 << b)) ? QLatin1Char('1') : QLatin1Char('0');
        return bits;
    }
    case Shown::ZeroIsFirst: return net830::ItemText(context, v == 0 ? 10 : 11);
    case Shown::OneIsSecond: return net830::ItemText(context, v == 1 ? 11 : 10);
    case Shown::Eighth: return QString::number(v / 8);
    case Shown::Tenth: return QString::number(v / 10);
    case Shown::AddressType: return net830::ItemText(context, int(v) + (v >= 0 && v <= 3 ? 70 : 72));
    case Shown::Stored: break;
    }
    return QString::number(v);
}

// The rows of page 0 or 1 shown, the others hidden (a zero height); some rows exist from a
// database version on. Any other page leaves the rows alone.
bool rowShownOnPage(int row, int page)
{
    auto in = [row](int first, int last) { return row >= first && row <= last; };
    if (page == 0)
        return in(1, 7) || in(10, 12) || row == 15 || row == 17 || row == 18 || row == 20 || row == 25 || row == 32
               || (row == 37 && gDbVersion >= 267);
    return in(38, 44) || in(47, 49) || row == 52 || in(54, 58) || (in(59, 60) && gDbVersion >= 265)
           || (in(61, 67) && gDbVersion >= 267) || (row == 68 && gDbVersion >= 411);
}

void showPage(GridModel& grid, int page)
{
    if (page != 0 && page != 1)
        return;
    grid.setRowHeightMin(0);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        grid.setRowHeight(r, rowShownOnPage(r, page) ? kShownRowHeight : 0);
}

void fillFrameSettings(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int field = F835::frame_cnt + (row - 1);
        const auto v = record && field < record->fieldCount() ? setValue(record->field(field), row) : std::nullopt;
        grid.setTextMatrix(row, kValueCol, v ? shownText(context, row, *v) : net830::DefaultText(context, row));
    }
    showPage(grid, context.group);
    if (grid.rows() > 1) {
        grid.select(1, 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

// Eight binary digits, the leftmost worth 128; digits after the eighth carry halves, quarters
// and so on, the sum rounded half to even after each digit.
double bitsValue(const QString& text)
{
    double sum = 0;
    double weight = 128;
    for (const QChar c : text) {
        sum = roundHalfEven(sum + vb::Val(QString(c)) * weight);
        weight /= 2;
    }
    return sum;
}

QVariant savedValue(MmcContext& context, int row, const QString& text, const RowRule& rule)
{
    const double number = vb::Val(text);
    switch (rule.saved) {
    case Saved::Code: return OptionCode(context, text, rule.value);
    case Saved::Fixed: return rule.value;
    case Saved::Number: return net830::WholeOrRefuse(context, row, kValueCol, number, 0, 255);
    case Saved::Word: return net830::WholeOrRefuse(context, row, kValueCol, number, -32768, 32767);
    case Saved::Bits: return net830::WholeOrRefuse(context, row, kValueCol, bitsValue(text), 0, 255);
    case Saved::TimesEight: return net830::WholeOrRefuse(context, row, kValueCol, number * 8, 0, 255);
    case Saved::SignedTenfold: {
        const int tenfold = net830::WholeOrRefuse(context, row, kValueCol, number * 10, -32768, 65535);
        return tenfold >= 32768 ? tenfold - 65536 : tenfold;
    }
    case Saved::AddressType:
        return net830::IsItemText(context, text, rule.value) ? 0 : OptionCode(context, text, rule.value);
    case Saved::Nothing: break;
    }
    return {};
}

// An emptied cell shows "0" afterwards and writes nothing: its field keeps the new record's
// default.
bool saveFrameSettings(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    DeleteAllRecords(context);
    table.addNew();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString text = net830::CellText(grid, row, kValueCol);
        if (text.isEmpty()) {
            grid.setTextMatrix(row, kValueCol, QStringLiteral("0"));
            continue;
        }
        const RowRule rule = ruleOf(row);
        if (row > kLastRow || rule.saved == Saved::Nothing || gDbVersion < rule.fromVersion)
            continue;
        table.setField(F835::frame_cnt + (row - 1), savedValue(context, row, text, rule));
    }
    table.update();
    return true;
}

} // namespace

void RegisterFrameSettingsSheet()
{
    RegisterMmc(835, {.fill = fillFrameSettings,
                      .save = saveFrameSettings,
                      .layOut = [](SheetSurface& sheet, int, int) {
                          sheet.cboGroup().addItem(LoadTitleString(8732));
                          sheet.cboGroup().addItem(LoadTitleString(8732) + QLatin1Char('6')); },
                      .onGroupChoice = [](SheetWindow& window) { ShowChosenPage(window, showPage); },
                      .printLayout = OwnPrint(NetPrintOf835()),
                      .rules = RulesOf835()});
}

} // namespace q40
