// The status sheets the system fills (MMC 850, 851, 856, 859: shown only) and the two-row
// sheet of MMC 8511.
//   850: one record down column 2: numbers, card names, flags, a bit mask, and per cabinet and
//        slot the bits of one field in the form of the card fitted there (table 806, the port
//        count of cards 29 and 52 from card_define);
//   851: one row per record in entry order; a record whose field 0 is not set is hidden;
//   856: one row per entry in use: its station (or "QVM"), then its values;
//   859: the cards and their versions; from V2.60 two more records add five rows each;
//   8511: two choices; a file without a record shows the first choice in both rows.
#include "core/card_lookup.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmc/845/group_845.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/card_slots.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

namespace Text {
constexpr int None = 10000;
constexpr int FlagOn = 294;
constexpr int FlagOff = 295;
constexpr int NotInUse = 31412;
constexpr int Busy = 9183;
constexpr int CardLabel = 31410;
} // namespace Text

constexpr int kShownHeight = 350;
constexpr int kNotSet = 255;

// Gives 0 to 254, or nullopt for a value that is null, not convertible, negative, or 255 and
// above. The fills below treat nullopt as "not set", which keeps it apart from a stored 0.
std::optional<int> byteOf(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    if (v.isNull() || !v.isValid() || !ok || n < 0 || n >= kNotSet)
        return std::nullopt;
    return n;
}

// A field position past the record's last field gives a null value instead of a read out of range;
// byteOf then reports it as not set.
QVariant fieldOf(const db::Recordset& record, int field)
{
    return field < record.fieldCount() ? record.field(field) : QVariant();
}

// Hides the rows first to last, both included. Rows beyond the grid and fixed rows are passed
// over, so callers may give ranges larger than the layout. The minimum height is set to 0 first,
// for the whole grid, so that a row can take height 0.
void hideRows(GridModel& grid, int first, int last)
{
    grid.setRowHeightMin(0);
    for (int row = first; row <= last && row < grid.rows(); ++row)
        if (row >= grid.fixedRows())
            grid.setRowHeight(row, 0);
}

// ---- MMC 850
QString bitsLowFirst(const QVariant& v, int count)
{
    // Bit 0 comes first, the reverse of the usual binary notation: 5 with a count of 4 gives
    // "1010". A value that is not set gives count zeros, so the text keeps its length.
    const auto n = byteOf(v);
    QString text;
    for (int bit = 0; bit < count; ++bit)
        text += n && (*n >> bit & 1) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

QString cardNameOr10000(const QVariant& v)
{
    // Code 0 is still looked up as a card; the "none" text stands for a value that is not set.
    const auto id = byteOf(v);
    return id ? GetCardName(*id) : LoadTitleString(Text::None);
}

// "N" where bit b (4-7) is set, else "S" or "C" by bit b - 4.
QString lettersOf(const QVariant& v)
{
    const auto n = byteOf(v);
    if (!n)
        return {};
    // The high bit wins over its low partner. For 37 (bits 0, 2 and 5) the pairs 4/0, 5/1, 6/2 and
    // 7/3 give C, N, C and S, so "CNCS".
    QString text;
    for (int bit = 4; bit <= 7; ++bit)
        text += (*n >> bit & 1) ? QLatin1Char('N') : (*n >> (bit - 4) & 1) ? QLatin1Char('C')
                                                                           : QLatin1Char('S');
    return text;
}

// The card fitted in the slot decides how the same field is read. Any id not named here, including
// the -1 fill850 passes for a slot without a record, leaves the cell empty.
QString slotText(int cardId, const QVariant& v)
{
    if (cardId >= 47 && cardId <= 51)
        return bitsLowFirst(v, 8);
    if (cardId == 64)
        return lettersOf(v);
    if (cardId == 29 || cardId == 52) {
        // The number of digits follows from the card's port count through SlotDigitCount; an id
        // without a card type gives an empty cell.
        const std::optional<CardType> card = CardTypeById(cardId);
        return card ? bitsLowFirst(v, SlotDigitCount(card->ports)) : QString();
    }
    return {};
}

void fill850(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    if (!record) {
        grid.setRows(grid.fixedRows());
        return;
    }
    // Rows the layout does not have are dropped, so the fixed row numbers below may run past the
    // grid's end.
    const auto set = [&grid](int row, const QString& text) {
        if (row < grid.rows())
            grid.setTextMatrix(row, 2, text);
    };
    // Rows 1-26 show fields 0-25; rows 27-53 a field per cabinet and slot, from field 26.
    for (int row = 1; row <= 26; ++row) {
        // The row number chooses the form: 1 to 8 plain numbers, 12 a bit mask, 13, 17, 21, 22 and
        // 26 flags, the rest card names. A flag is on for the value 1; any other value, or one not
        // set, shows as off.
        const QVariant v = fieldOf(*record, F850::status0 + (row - 1));
        if (row <= 8)
            set(row, byteOf(v) ? QString::number(*byteOf(v)) : QString());
        else if (row == 12)
            set(row, bitsLowFirst(v, 8));
        else if (row == 13 || row == 17 || row == 21 || row == 22 || row == 26)
            set(row, LoadTitleString(byteOf(v) == 1 ? Text::FlagOn : Text::FlagOff));
        else
            set(row, cardNameOr10000(v));
    }
    auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 WHERE slot_no < 6"));
    for (int row = 27; row <= 53; ++row) {
        // Nine rows per cabinet: row 39 is 12 rows after 27, so cabinet 1, slot 3, and its field
        // is status26 + 12. The query above stops at slot 5, so slots 6 to 8 find no card and stay
        // empty.
        const int cabinet = (row - 27) / 9;
        const int slot = (row - 27) % 9;
        cards->findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet) && db::Criteria::eq(QStringLiteral("slot_no"), slot));
        const int cardId = cards->noMatch() ? -1 : cards->field(QStringLiteral("card_id")).toInt();
        set(row, slotText(cardId, fieldOf(*record, F850::status26 + 9 * cabinet + slot)));
    }
    cards->close();
    // The hidden rows are filled all the same. Of the slot rows, 27 to 31 and 36 to 40 stay
    // visible: slots 0 to 4 of cabinets 0 and 1.
    hideRows(grid, 13, 16);
    hideRows(grid, 18, 26);
    hideRows(grid, 32, 35);
    hideRows(grid, 41, grid.rows() - 1);
    AlignLabelsLeft(grid, 0, 1);
}

// ---- MMC 851
void fill851(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 851 ORDER BY entry_no"));
    if (records->eof() && records->bof())
        return;
    // The records are copied first because the grid's row count has to be set before its cells are
    // written.
    std::vector<std::vector<QVariant>> rows;
    for (records->moveFirst(); !records->eof(); records->moveNext()) {
        std::vector<QVariant> fields;
        for (int f = 0; f < records->fieldCount(); ++f)
            fields.push_back(records->field(f));
        rows.push_back(fields);
    }
    records->close();
    grid.setRows(int(rows.size()) + 1);
    grid.setRowHeightMin(0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        const auto& fields = rows[i];
        // The row is hidden rather than left out, so that grid row i + 1 still belongs to record
        // i. Its cells are not written.
        if (int(fields.size()) <= F851::entry_no || !byteOf(fields[F851::entry_no])) {
            grid.setRowHeight(row, 0);
            continue;
        }
        grid.setTextMatrix(row, 0, fields[F851::entry_no].toString());
        // Column c shows the c-th field after the entry number, in the table's order.
        for (int col = 1; col < grid.cols(); ++col) {
            const int field = F851::entry_no + col;
            const QVariant v = field < int(fields.size()) ? fields[size_t(field)] : QVariant();
            grid.setTextMatrix(row, col, v.isNull() ? QString() : vb::Trim(v.toString()));
        }
    }
}

// ---- MMC 856
void fill856(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The grid starts empty and grows by a row per used entry, so unused entries leave no hidden
    // row, unlike in fill851.
    grid.setRows(grid.fixedRows());
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 856 ORDER BY entry_no"));
    for (; !records->eof(); records->moveNext()) {
        const auto entry = byteOf(fieldOf(*records, F856::entry_no));
        if (!entry)
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        // Entries are stored from 0 and shown from 1.
        grid.setTextMatrix(row, 0, QString::number(*entry + 1));
        bool ok = false;
        const QVariant portField = fieldOf(*records, F856::port);
        const int port = portField.toInt(&ok);
        QString station;
        // 65535 and -1 mean no port and must be ruled out first, since 65535 would otherwise pass
        // the test for ports above 1079. Port 1079 is looked up as a station, 1080 shows "QVM".
        if (!portField.isNull() && ok && port != -1 && port != 65535)
            station = port > 1079 ? QStringLiteral("QVM") : GetNumberOfPort(port, context.tenant);
        grid.setTextMatrix(row, 1, station);
        // The values: column c shows field c, from field value2 in column 2.
        for (int col = grid.fixedCols() + 1; col < grid.cols(); ++col) {
            // A value not set and the value 111 become texts; period856 relies on this when it
            // prints such a cell as it stands.
            const auto v = byteOf(fieldOf(*records, F856::value2 + (col - 2)));
            grid.setTextMatrix(row, col, !v ? LoadTitleString(Text::NotInUse) : *v == 111 ? LoadTitleString(Text::Busy)
                                                                                          : QString::number(*v));
        }
    }
    records->close();
}

// ---- MMC 859
QString versionText(const QVariant& v)
{
    const auto n = byteOf(v);
    // 0 counts as no version, just like a value not set. Version 7 shows as "V07".
    if (!n || *n == 0)
        return LoadTitleString(Text::None);
    return QStringLiteral("V") + (QStringLiteral("0") + QString::number(*n)).right(2);
}

// The pointer returned is the table itself, placed on the record found. The next search moves it,
// so a record has to be read to the end before another item is asked for; fill859 keeps to that
// order.
const db::Recordset* itemRecord(db::Recordset& table, int item)
{
    table.findFirst(db::Criteria::eq(QStringLiteral("item"), item));
    return table.noMatch() ? nullptr : &table;
}

void fill859(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    // From V2.60 the table is searched by item and the main record is item 0; before that the
    // first record is taken.
    const db::Recordset* main = gDbVersion < 260 ? FirstRecord(table) : itemRecord(table, 0);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!main) {
            grid.setTextMatrix(row, 3, QString());
            continue;
        }
        // Before V2.46 one version (field 25) serves rows 1, 6, 11 and 16.
        const int versionField = gDbVersion < 246 && row % 5 == 1 ? F859::version25 : F859::version20 + (row - 1);
        grid.setTextMatrix(row, 3, versionText(fieldOf(*main, versionField)));
        // These rows take their card from the record: row 3 reads card0 + 2. The other rows keep
        // the text already in column 2.
        if (row % 5 == 0 || row % 5 == 3 || row % 5 == 4)
            grid.setTextMatrix(row, 2, cardNameOr10000(fieldOf(*main, F859::card0 + (row - 1))));
    }
    hideRows(grid, 6, 10);
    // From V4.10 rows 13 to 15 stay visible and 16 to 20 are hidden; before, all of 13 to 20 are.
    hideRows(grid, gDbVersion >= 410 ? 16 : 13, 20);
    if (gDbVersion < 260)
        return;
    for (int item = 1; item <= 2; ++item) {
        const db::Recordset* extra = itemRecord(table, item);
        if (!extra)
            continue;
        for (int i = 0; i < 5; ++i) {
            // Rows are appended at the grid's end, so a missing item 1 leaves no gap before item
            // 2. The height is set explicitly because hideRows has lowered the grid's minimum to
            // 0.
            const int row = grid.rows();
            grid.setRows(row + 1);
            grid.setRowHeight(row, kShownHeight);
            grid.setTextMatrix(row, 0, QString::number(item));
            grid.setTextMatrix(row, 1, LoadTitleString(Text::CardLabel) + QString::number(i + 1));
            grid.setTextMatrix(row, 2, cardNameOr10000(fieldOf(*extra, F859::card0 + i)));
            grid.setTextMatrix(row, 3, versionText(fieldOf(*extra, F859::version20 + i)));
        }
    }
}

// ---- MMC 8511
void fill8511(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    for (int row = 1; row <= 2 && row < grid.rows(); ++row) {
        // A file without the record shows the system's first choice; a saved record shows
        // what was saved.
        const QVariant v = record ? fieldOf(*record, F8511::choice0 + (row - 1)) : QVariant();
        // A stored value outside 0 to 254 is passed on as null, so it is shown the way a missing
        // record is.
        grid.setTextMatrix(row, 1, OptionText(context, byteOf(v) ? v : QVariant(), 0, 1));
    }
    AlignLabelsLeft(grid, 0, 0);
}

bool save8511(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The old records go before the new one is added, so the table ends with a single record
    // holding both choices. A row the grid lacks passes empty text to OptionCode.
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) {
        for (int row = 1; row <= 2; ++row)
            record.setField(F8511::choice0 + (row - 1), OptionCode(context, row < grid.rows() ? grid.textMatrix(row, 1).trimmed() : QString(), 0));
    });
    return true;
}

} // namespace

// One digit stands for 2 ports on cards of up to 4 ports and for 4 on larger ones. The quotient is
// rounded to the nearest whole number, a half going to the even one: 6 ports are 1.5 and give 2,
// 10 ports are 2.5 and also give 2. Zero or fewer ports give no digits.
int SlotDigitCount(int ports)
{
    if (ports <= 0)
        return 0;
    const int perDigit = ports > 4 ? 4 : 2;
    const int whole = ports / perDigit;
    const int twiceRest = 2 * (ports % perDigit);
    const bool roundUp = twiceRest > perDigit || (twiceRest == perDigit && whole % 2 == 1);
    return roundUp ? whole + 1 : whole;
}

// The first four sheets get no save function, as they are shown only. 8511 is the one that can be
// saved, and having no print layout it turns its print button off.
void RegisterStatusSheets()
{
    RegisterMmc(850, {.fill = fill850, .findColumn = ColumnBeforeLastFixed, .printLayout = OwnPrint(PrintOf850())});
    RegisterMmc(851, {.fill = fill851, .printKeyIndex = 0, .printLayout = OwnPrint(PrintOf851())});
    RegisterMmc(856, {.fill = fill856, .findColumn = [](const GridModel& grid) { return grid.fixedCols(); }, .printLayout = OwnPrint(PrintOf856())});
    RegisterMmc(859, {.fill = fill859, .printLayout = OwnPrint(PrintOf859())});
    RegisterMmc(8511, {.fill = fill8511, .save = save8511, .buttonsOff = {SheetButton::Print}});
}

} // namespace q40
