// MMC 837: the records of items 0, 2, 5, 6, 3 and 4 of table 837 down column 1 (rows 1-49),
// each item a section of rows. Later items exist from later database versions. The names,
// codec, numbers and keep-alive choice of item 0 are also kept in table 834 (MMC 834): the
// save copies them there.
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/820/gateway_mirror.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "core/net_codecs.h"
#include "platform/db/database.h"
#include "platform/text/codec.h"
#include "platform/vb/runtime.h"
#include "core/rounding.h"
#include "core/value_errors.h"
#include "mmc/common/cell_refusal.h"

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kNotSet = 255;
constexpr int kSpace = 32;

enum class Fill {
    PaddedText,    // a space for 32 and 255, nothing for Null; trimmed
    ByteText,      // Null and 255 add nothing; trimmed
    Option,        // Null or 255: default text; else the value-list text of value + base
    Number,        // Null or 255: default text; else the value
    NumberPlusOne, // Null or 255: empty; else value + 1
    Word,          // both Null: empty; else high * 256 + low, a Null byte counting 0
    Address,       // any octet Null: empty
    Quad,          // the set bytes, most significant first; above `limit` the default text
};

enum class Save {
    Chars,             // one code a field, cut to the run, padded (`pad`); `trimmed` or as the grid holds it
    Code,              // the value-list code less `base`; empty: `empty`
    OneIfText,         // 1 for the value-list text `text`, else 0; empty 0
    ZeroIfTextElseOne, // 0 for the text `text`, else 1; empty 0
    ZeroIfTextElseCode,// 0 for the text `text`, else the code less `base`; empty: `empty`
    ServerType,        // 1 for text 61, 2 for text 62, else 0; empty 0
    Number,            // the number; empty: `empty`
    NumberMinusOne,    // the number less 1; empty 255
    Pair,              // 16-bit, high byte first; empty 255, 255
    Quad,              // 32-bit, most significant first; empty 0, 0, 0, 0
    Address,           // four octets; empty Null
};

struct Row837 {
    int row;
    int item;
    int field;
    Fill fill;
    int base = 0;          // Fill::Option and Save::Code: the value-list base
    int defaultText = 0;   // the item_default text of a value not set
    Save save = Save::Number;
    int text = 0;          // the value-list text the save compares with
    std::optional<int> empty;   // what an emptied cell stores (none: converted like any text)
    int run = 0;           // texts: fields of the run
    int pad = kSpace;
    bool trimmed = true;
    int minVersion = 0;
    int maxVersion = 99999;
    qint64 limit = 0;      // Fill::Quad: above it the default text (0: no limit)
};

Row837 option(int row, int item, int field, int base, int defaultText, Save save, int text, std::optional<int> empty,
              int minVersion = 0)
{
    return {.row = row, .item = item, .field = field, .fill = Fill::Option, .base = base, .defaultText = defaultText, .save = save, .text = text, .empty = empty, .minVersion = minVersion};
}

Row837 word(int row, int item, int field)
{
    return {.row = row, .item = item, .field = field, .fill = Fill::Word, .save = Save::Pair};
}

Row837 number(int row, int item, int field, int empty)
{
    return {.row = row, .item = item, .field = field, .fill = Fill::Number, .defaultText = row, .save = Save::Number, .empty = empty};
}

Row837 byteText(int row, int item, int field, int run, int minVersion = 0)
{
    return {.row = row, .item = item, .field = field, .fill = Fill::ByteText, .save = Save::Chars, .run = run, .pad = kNotSet, .trimmed = false, .minVersion = minVersion};
}

Row837 address(int row, int item, int field, int minVersion = 0, int maxVersion = 99999)
{
    return {.row = row, .item = item, .field = field, .fill = Fill::Address, .save = Save::Address, .minVersion = minVersion, .maxVersion = maxVersion};
}

const std::vector<Row837>& rows837()
{
    static const std::vector<Row837> rows = {
        // item 0
        {.row = 1, .item = 0, .field = F837::field2, .fill = Fill::PaddedText, .save = Save::Chars, .run = net830::kNameRun},
        option(2, 0, F837::field16, 0, 2, Save::Code, 0, 0),
        option(3, 0, F837::field17, 10, 3, Save::Code, 0, 0),
        option(4, 0, F837::field18, 20, 4, Save::OneIfText, 21, 0),
        option(5, 0, F837::field19, 25, 5, Save::ZeroIfTextElseCode, 25, 0),
        {.row = 6, .item = 0, .field = F837::field20, .fill = Fill::PaddedText, .save = Save::Chars, .run = net830::kDomainRun},
        word(7, 0, F837::field38),
        word(8, 0, F837::field40),
        number(9, 0, F837::field42, kNotSet),
        number(10, 0, F837::field43, kNotSet),
        number(11, 0, F837::field52, kNotSet),
        word(12, 0, F837::field44),
        word(13, 0, F837::field46),
        word(14, 0, F837::field48),
        word(15, 0, F837::field50),
        number(18, 0, F837::field53, kNotSet),
        word(19, 0, F837::field54),
        word(20, 0, F837::field56),
        {.row = 21, .item = 0, .field = F837::field58, .fill = Fill::NumberPlusOne, .save = Save::NumberMinusOne},
        option(22, 0, F837::field59, 30, 20, Save::Code, 0, 1),
        word(16, 0, F837::field60),
        word(17, 0, F837::field62),
        option(31, 0, F837::field64, 35, 31, Save::ZeroIfTextElseCode, 35, std::nullopt),
        option(34, 0, F837::field65, 35, 34, Save::ZeroIfTextElseCode, 35, std::nullopt),
        // item 2
        option(23, 2, F837::field2, 35, 21, Save::ZeroIfTextElseOne, 35, 0),
        option(24, 2, F837::field3, 40, 22, Save::ZeroIfTextElseOne, 40, 0),
        address(25, 2, F837::field4),
        address(26, 2, F837::field8),
        option(28, 2, F837::field12, 45, 25, Save::Code, 0, 0),
        option(29, 2, F837::field13, 50, 26, Save::Code, 0, 0),
        option(36, 2, F837::field14, 35, 36, Save::ZeroIfTextElseOne, 35, 0, 260),
        address(30, 2, F837::field14, 0, 259),
        word(27, 2, F837::field18),
        byteText(32, 2, F837::field20, 16),
        byteText(33, 2, F837::field36, 16),
        option(35, 2, F837::field52, 55, 35, Save::Code, 0, 0),
        {.row = 44, .item = 2, .field = F837::field53, .fill = Fill::Quad, .defaultText = 44, .save = Save::Quad, .minVersion = 410, .limit = 999999},
        option(45, 2, F837::field15, 35, 45, Save::OneIfText, 36, 0, 410),
        option(49, 2, F837::field16, 35, 49, Save::OneIfText, 36, 0, 410),
        // item 5
        byteText(37, 5, F837::field2, 32, 260),
        byteText(38, 5, F837::field34, 32, 260),
        // item 6
        byteText(39, 6, F837::field2, 32, 262),
        {.row = 40, .item = 6, .field = F837::field34, .fill = Fill::Quad, .save = Save::Quad, .minVersion = 262},
        option(41, 6, F837::field38, 60, 41, Save::ServerType, 0, 0, 262),
        {.row = 42, .item = 6, .field = F837::field39, .fill = Fill::Number, .defaultText = 42, .save = Save::Number, .empty = 0, .minVersion = 262},
        option(43, 6, F837::field40, 65, 43, Save::OneIfText, 66, 0, 262),
        // item 3
        byteText(46, 3, F837::field2, 64, 410),
        // item 4
        address(47, 4, F837::field4, 410),
        address(48, 4, F837::field8, 410),
    };
    return rows;
}

// Sections in the order they are filled and saved, with the version they need.
struct Section {
    int item;
    int minVersion;
};
const std::vector<Section> kSections = {{0, 0}, {2, 0}, {5, 260}, {6, 262}, {3, 410}, {4, 410}};

bool applies(const Row837& r)
{
    return gDbVersion >= r.minVersion && gDbVersion <= r.maxVersion;
}

int fieldsOf(const Row837& r)
{
    switch (r.fill) {
    case Fill::PaddedText:
    case Fill::ByteText: return r.run;
    case Fill::Word: return 2;
    case Fill::Address:
    case Fill::Quad: return 4;
    default: return 1;
    }
}

// ---- fill

QString shownValue(MmcContext& context, const Row837& r, const db::Recordset& record)
{
    std::vector<QVariant> f;
    for (int i = 0; i < fieldsOf(r); ++i)
        f.push_back(r.field + i < record.fieldCount() ? record.field(r.field + i) : QVariant());
    const auto byteAt = [&](int i) { return net830::ByteOf(f[size_t(i)]); };
    switch (r.fill) {
    case Fill::PaddedText:
    case Fill::ByteText: {
        QByteArray bytes;
        for (int i = 0; i < r.run; ++i) {
            const auto code = byteAt(i);
            if (!code || (r.fill == Fill::ByteText && *code == kNotSet))
                continue;
            bytes += char(*code == kNotSet ? kSpace : *code);
        }
        return vb::Trim(codec::fromAnsi(bytes));
    }
    case Fill::Option: {
        const auto v = byteAt(0);
        return !v || *v == kNotSet ? net830::DefaultText(context, r.defaultText) : net830::ItemText(context, *v + r.base);
    }
    case Fill::Number: {
        const auto v = byteAt(0);
        return !v || *v == kNotSet ? net830::DefaultText(context, r.defaultText) : QString::number(*v);
    }
    case Fill::NumberPlusOne: {
        const auto v = byteAt(0);
        return !v || *v == kNotSet ? QString() : QString::number(*v + 1);
    }
    case Fill::Word: {
        const auto high = byteAt(0);
        const auto low = byteAt(1);
        if (!high && !low)
            return {};
        return QString::number(high.value_or(0) * 256 + low.value_or(0));
    }
    case Fill::Address:
        return netcodec::AddressText(f).value_or(QString());
    case Fill::Quad: {
        qint64 value = 0;
        for (int i = 0; i < 4; ++i)
            value = value * 256 + byteAt(i).value_or(0);
        if (r.limit > 0 && value > r.limit)
            return net830::DefaultText(context, r.defaultText);
        return QString::number(value);
    }
    }
    return {};
}

// The rows an item without a record shows, and what: its default text, or nothing.
void fillMissingItem(MmcContext& context, int item)
{
    GridModel& grid = context.grid();
    auto put = [&](int row, bool withDefault) {
        if (row < grid.rows())
            grid.setTextMatrix(row, kValueCol, withDefault ? net830::DefaultText(context, row) : QString());
    };
    switch (item) {
    case 0:
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            put(row, true);
        break;
    case 2:
        for (const int row : {23, 24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 35, 36, 44})
            put(row, true);
        break;
    case 5:
        put(37, true);
        put(38, true);
        break;
    case 6:
        for (const int row : {39, 40, 41, 42, 43, 45})
            put(row, true);
        break;
    case 4:
        put(47, false);
        put(48, false);
        break;
    default: break;
    }
}

std::unique_ptr<db::Recordset> openItem(int item)
{
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 837 WHERE item = ?"), {item});
}

void fillNetworkItems(MmcContext& context)
{
    GridModel& grid = context.grid();
    for (const Section& section : kSections) {
        if (gDbVersion < section.minVersion)
            continue;
        auto record = openItem(section.item);
        if (section.item == 3 && 46 < grid.rows())
            grid.setTextMatrix(46, kValueCol, QString());
        if (record->eof()) {
            fillMissingItem(context, section.item);
            continue;
        }
        for (const Row837& r : rows837()) {
            if (r.item == section.item && applies(r) && r.row < grid.rows())
                grid.setTextMatrix(r.row, kValueCol, shownValue(context, r, *record));
        }
    }
    grid.setRowHeightMin(0);
    std::vector<int> hidden = {3, 4, 5, 18, 20, 24, gDbVersion > 409 ? 25 : 26, 28, 29, 30};
    if (gCountryId == 1)
        hidden.push_back(34);
    if (gDbVersion > 245)
        hidden.push_back(33);
    if (gDbVersion > 409)
        hidden.insert(hidden.end(), {47, 48});
    for (const int row : hidden) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    }
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

// ---- save

void setRun(db::Recordset& record, int first, const auto& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        record.setField(first + int(i), values[i]);
}

// A number kept in a run of fields whose text does not name every stored value (a Null byte
// adds nothing, an address with a Null octet shows empty) keeps its fields while the cell still
// shows what they show: a save without an edit changes none of them.
bool keepsStoredRun(MmcContext& context, const Row837& r, const db::Recordset& record, const QString& text)
{
    if (record.addingNew())
        return false;   // a new record takes what its cells store
    switch (r.fill) {
    case Fill::Word:
    case Fill::Quad:
    case Fill::Address: return vb::Trim(shownValue(context, r, record)) == text;
    default: return false;
    }
}

void storeRow(MmcContext& context, const Row837& r, db::Recordset& record)
{
    GridModel& grid = context.grid();
    const QString asHeld = grid.textMatrix(r.row, kValueCol);
    const QString text = vb::Trim(asHeld);
    if (keepsStoredRun(context, r, record, text))
        return;
    const double number = vb::Val(text);
    const bool emptied = text.isEmpty();
    switch (r.save) {
    case Save::Chars:
        net830::SetRun(record, r.field, net830::RunCodesOf(r.trimmed ? text : asHeld, r.run, r.pad));
        return;
    case Save::Code:
        record.setField(r.field, emptied && r.empty ? *r.empty : OptionCode(context, text, r.base));
        return;
    case Save::OneIfText:
        record.setField(r.field, !emptied && net830::IsItemText(context, text, r.text) ? 1 : 0);
        return;
    case Save::ZeroIfTextElseOne:
        record.setField(r.field, emptied || net830::IsItemText(context, text, r.text) ? 0 : 1);
        return;
    case Save::ZeroIfTextElseCode:
        if (emptied && r.empty)
            record.setField(r.field, *r.empty);
        else
            record.setField(r.field, net830::IsItemText(context, text, r.text) ? 0 : OptionCode(context, text, r.base));
        return;
    case Save::ServerType:
        record.setField(r.field, net830::IsItemText(context, text, 61) ? 1 : net830::IsItemText(context, text, 62) ? 2
                                                                                                                   : 0);
        return;
    case Save::Number:
        record.setField(r.field, emptied ? r.empty.value_or(kNotSet)
                                         : net830::WholeOrRefuse(context, r.row, kValueCol, number, 0, 255));
        return;
    case Save::NumberMinusOne:
        record.setField(r.field, emptied ? kNotSet : net830::WholeOrRefuse(context, r.row, kValueCol, number - 1, 0, 255));
        return;
    case Save::Pair:
        if (emptied) {
            setRun(record, r.field, std::vector<int>{kNotSet, kNotSet});
        } else {
            const int n = net830::WholeOrRefuse(context, r.row, kValueCol, number, 0, 65535);
            setRun(record, r.field, netcodec::PairBytes(n));
        }
        return;
    case Save::Quad:
        if (emptied) {
            setRun(record, r.field, std::vector<int>{0, 0, 0, 0});
        } else {
            const double n = roundHalfEven(number);
            if (!(n >= 0 && n <= 4294967295.0)) {
                RefuseCell(CellName(grid, r.row, kValueCol),
                           LoadTitleString(31200).arg(text).arg(0).arg(QStringLiteral("4294967295")));
            }
            setRun(record, r.field, netcodec::QuadBytes(n));
        }
        return;
    case Save::Address:
        if (emptied) {
            net830::SetNulls(record, r.field, 4);
        } else {
            try {
                const auto octets = netcodec::AddressOctets(text);
                setRun(record, r.field, *octets);
            } catch (const ConversionError&) {
                RefuseCell(CellName(grid, r.row, kValueCol), LoadTitleString(31100).arg(text));
            }
        }
        return;
    }
}

bool saveNetworkItems(MmcContext& context)
{
    GridModel& grid = context.grid();
    for (const Section& section : kSections) {
        if (gDbVersion < section.minVersion)
            continue;
        auto record = openItem(section.item);
        if (record->eof()) {
            record->addNew();
            record->setField(F837::item, section.item);
        } else {
            record->edit();
        }
        for (const Row837& r : rows837()) {
            if (r.item == section.item && applies(r) && r.row < grid.rows())
                storeRow(context, r, *record);
        }
        record->update();
        if (section.item == 0)
            net830::CopyNetworkItemsTo834(*record);
    }
    return true;
}

} // namespace

void RegisterNetworkItemsSheet()
{
    RegisterMmc(837, {.fill = fillNetworkItems, .save = saveNetworkItems, .printLayout = OwnPrint(NetPrintOf837()), .hint = 9409, .rules = RulesOf837()});
}

} // namespace q40
