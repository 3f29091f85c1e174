/*
 * Converts between database fields and the texts of grid cells, driven by FieldCell declarations.
 * A fill goes from FillItemCells or FillRowCells through FieldCellText to shownValue, which
 * decodes by codec; where that gives nothing, the not-set text shows. A save goes from
 * StoreItemCells or StoreRowCells to StoreFieldCell, which stores an emptied cell as its not-set
 * value, encodes other texts and refuses by exception. The global database version decides which
 * declarations take part, so a fill and its save need the same version in hand. The remaining
 * functions find, edit, add and delete records.
 */
#include "mmc/common/field_cells.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/net_codecs.h"
#include "core/port_lookup.h"
#include "core/port_or_digits.h"
#include "core/rounding.h"
#include "core/value_errors.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/keyed_record.h"
#include "mmc/common/leading_numbers.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include <algorithm>
#include <cmath>

namespace q40 {

namespace {

namespace Text {
constexpr int NoAddress = 31100;   // "%1" is no IP address ...
constexpr int NotAByte = 31101;    // %1 is not a value from 0 to 255.
constexpr int NotStorable = 31102; // "%1" cannot be stored in this cell.
} // namespace Text

constexpr int kStoredNotSet = 255;
constexpr int kStoredNoWord = -1;

// The number of consecutive fields a cell takes up. It has to match the number of values the
// codec's branch in StoreFieldCell writes: a count too low would let hasPlace pass a record that
// ends inside the run.
int fieldsOf(const FieldCell& cell)
{
    switch (cell.codec) {
    case FieldCodec::Address:
    case FieldCodec::Quad: return 4;
    case FieldCodec::Pair:
    case FieldCodec::DecimalVersion: return 2;
    case FieldCodec::Hex:
    case FieldCodec::HexLoose: return 6;
    case FieldCodec::ByteText: return cell.runLength;
    default: return 1;
    }
}

// The cell's fields of the current record; empty when the record does not reach them.
// Whether the record has every field of the cell: the table of an older version may lack the
// newer ones, which are then neither shown nor stored.
bool hasPlace(const FieldCell& cell, const db::Recordset& record)
{
    // An Address at field 10 takes fields 10 to 13, so the record needs at least 14 fields.
    return cell.field + fieldsOf(cell) <= record.fieldCount();
}

std::vector<QVariant> fieldsOfRecord(const FieldCell& cell, const db::Recordset& record)
{
    const int count = fieldsOf(cell);
    // All or nothing: shownValue indexes f[0] and f[1] unchecked, so part of a run must not get
    // through. An empty result, also that of a ByteText with runLength 0, makes FieldCellText show
    // the not-set text.
    if (cell.field < 0 || !hasPlace(cell, record))
        return {};
    std::vector<QVariant> values;
    for (int i = 0; i < count; ++i)
        values.push_back(record.field(cell.field + i));
    return values;
}

std::optional<qint64> wholeOf(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || d != std::floor(d))
        return std::nullopt;
    return qint64(d);
}

// What `shows` shows in a cell of column `col`.
QString shownText(MmcContext& context, const NotSetShows& shows, int col)
{
    switch (shows.kind) {
    case NotSetShows::Kind::ListText:
        return ListText(context, shows.textId);
    case NotSetShows::Kind::DefaultText:
        return DefaultTextOfColumn(context, shows.textId);
    case NotSetShows::Kind::ColumnDefault:
        return DefaultTextOfColumn(context, col);
    case NotSetShows::Kind::LanguageText:
        return LoadTitleString(shows.textId);
    case NotSetShows::Kind::Literal:
        return shows.literal;
    case NotSetShows::Kind::Empty:
        break;
    }
    return {};
}

QString notSetText(MmcContext& context, const FieldCell& cell)
{
    return shownText(context, cell.notSet, cell.at);
}

qint64 numberRead(const FieldCell& cell, const QString& text)
{
    return cell.reading == NumberReading::LeadingNumber ? LeadingNumber(text) : LeadingDigits(text);
}

// The shown text of a value that is set; nullopt when the fields hold "not set".
std::optional<QString> shownValue(MmcContext& context, const FieldCell& cell, const std::vector<QVariant>& f)
{
    switch (cell.codec) {
    case FieldCodec::Option: {
        const auto code = wholeOf(f[0]);
        if (!code || *code < 0 || *code >= kStoredNotSet)
            return std::nullopt;
        // Folding to 1 comes before the range check, so with onOff a stored 7 passes even where
        // maxCode is 1.
        const int shown = cell.onOff && *code != 0 ? 1 : int(*code);
        if (shown < cell.minCode || shown > cell.maxCode)
            return std::nullopt;
        // Base 40 and code 2 ask for text 42. Without an item list the cell is blank and not its
        // not-set text, because an empty string still counts as a value to the caller.
        return context.itemSelect ? GetItemText(*context.itemSelect, shown + cell.base) : QString();
    }
    case FieldCodec::Number: {
        const auto n = wholeOf(f[0]);
        if (!n || *n < 0 || *n >= kStoredNotSet || (cell.notSetValue && *n == *cell.notSetValue))
            return std::nullopt;
        // Stored 12 with scale 10 and offset 5 shows 125; the Decimal branch of StoreFieldCell
        // undoes it as (125 - 5) / 10 = 12.
        return QString::number(*n * cell.scale + cell.shownOffset);
    }
    case FieldCodec::Value: {
        // Null is settled first because wholeOf also gives nullopt for a fraction, which has to
        // show here as it is stored.
        if (f[0].isNull() || !f[0].isValid())
            return std::nullopt;
        const auto n = wholeOf(f[0]);
        if (n && ((cell.notSetValue && *n == *cell.notSetValue) || (cell.zeroNotSet && *n == 0)))
            return std::nullopt;
        return n ? QString::number(*n) : f[0].toString();
    }
    case FieldCodec::Text: {
        if (f[0].isNull() || !f[0].isValid())
            return std::nullopt;
        const QString text = f[0].toString();
        if (vb::Trim(text).isEmpty())
            return std::nullopt;
        return cell.keepBlanks ? text : vb::Trim(text);
    }
    case FieldCodec::Port:
    case FieldCodec::StationOnly: {
        const auto port = wholeOf(f[0]);
        if (!port || *port == kStoredNoWord || *port < 0 || *port > 65535)
            return std::nullopt;
        const QString number = StationCellText(QVariant(int(*port)), context.tenant);
        if (number.isEmpty())
            return std::nullopt;
        return number;
    }
    case FieldCodec::Address:
        return netcodec::AddressText(f);
    case FieldCodec::Word: {
        const auto w = netcodec::UnsignedWordOf(f[0]);
        if (!w)
            return std::nullopt;
        return QString::number(*w);
    }
    case FieldCodec::Pair: {
        const auto v = netcodec::PairValue(f[0], f[1]);
        if (!v || (cell.notSetValue && *v == *cell.notSetValue))
            return std::nullopt;
        // One byte at 255 is enough: 511 is 1 * 256 + 255, so its low byte alone makes the pair
        // not set.
        if (cell.byteNotSet && (*v >> 8 == kStoredNotSet || (*v & 0xFF) == kStoredNotSet))
            return std::nullopt;
        return QString::number(*v);
    }
    case FieldCodec::Quad: {
        const auto v = netcodec::QuadValue(f);
        if (!v)
            return std::nullopt;
        return QString::number(*v);
    }
    case FieldCodec::Hex:
    case FieldCodec::HexLoose:
        return netcodec::HexBytesText(f);
    case FieldCodec::Bits: {
        const auto n = wholeOf(f[0]);
        // The upper bound is > and not >=, unlike the other byte codecs: 255 is a full byte here,
        // with all eight bits set.
        if (!n || *n < 0 || *n > kStoredNotSet || (cell.notSetValue && *n == *cell.notSetValue))
            return std::nullopt;
        return netcodec::BitsText(quint32(*n), 8, netcodec::BitOrder::HighFirst);
    }
    case FieldCodec::DecimalVersion: {
        const auto major = wholeOf(f[0]);
        const auto minor = wholeOf(f[1]);
        if (!major || !minor || *major < 0 || *minor < 0 || *major >= kStoredNotSet || *minor >= kStoredNotSet)
            return std::nullopt;
        return netcodec::DecimalVersionText(int(*major), int(*minor));
    }
    case FieldCodec::HexVersion:
        return netcodec::HexVersionText(f[0]);
    case FieldCodec::HexVersionPadded:
        return netcodec::HexVersionPaddedText(f[0]);
    case FieldCodec::Version:
        return netcodec::VersionText(f[0]);
    case FieldCodec::ByteText: {
        netcodec::TextRun run;
        run.length = cell.runLength;
        run.endCodes = {0, kStoredNotSet};
        run.trim = !cell.keepBlanks;
        const QString text = netcodec::RunText(f, run);
        if (text.isEmpty())
            return std::nullopt;
        return text;
    }
    case FieldCodec::ListCode:
        if (IsByteNotSet(f[0]))
            return std::nullopt;
        return ListText(context, f[0].toInt() + cell.base);
    case FieldCodec::PortOrDigits:
        if (f[0].isNull() || f[0].toInt() == kStoredNoWord)
            return std::nullopt;
        return PortOrDigitsText(f[0].toInt(), context.tenant);
    }
    return std::nullopt;
}

// Does not return, since RefuseCell throws; code after a call can take its value as accepted.
[[noreturn]] void refuse(MmcContext& context, int row, int col, int textId, const QString& text)
{
    RefuseCell(CellName(context.grid(), row, col), LoadTitleString(textId).arg(text));
}

void setRun(db::Recordset& record, int first, const std::vector<int>& values)
{
    for (size_t i = 0; i < values.size(); ++i)
        record.setField(first + int(i), values[i]);
}

void setNulls(db::Recordset& record, int first, int count)
{
    for (int i = 0; i < count; ++i)
        record.setField(first + i, QVariant());
}

// The codec's own value of an emptied cell.
void storeNotSet(const FieldCell& cell, db::Recordset& record)
{
    switch (cell.codec) {
    case FieldCodec::Option:
    case FieldCodec::ListCode: record.setField(cell.field, OptionNotSetCode(cell.base)); return;
    case FieldCodec::Number: record.setField(cell.field, kStoredNotSet); return;
    case FieldCodec::Port:
    case FieldCodec::StationOnly:
    case FieldCodec::PortOrDigits:
    case FieldCodec::Word: record.setField(cell.field, kStoredNoWord); return;
    case FieldCodec::Text: record.setField(cell.field, QString()); return;
    case FieldCodec::Pair: setRun(record, cell.field, {kStoredNotSet, kStoredNotSet}); return;
    case FieldCodec::Hex:
    case FieldCodec::HexLoose: setRun(record, cell.field, std::vector<int>(6, kStoredNotSet)); return;
    case FieldCodec::DecimalVersion: setRun(record, cell.field, {kStoredNotSet, kStoredNotSet}); return;
    case FieldCodec::Bits: record.setField(cell.field, 0); return;
    case FieldCodec::HexVersion:
    case FieldCodec::HexVersionPadded: record.setField(cell.field, kStoredNoWord); return;
    // The whole run is filled with runPad, so no codes of the old text stay behind.
    case FieldCodec::ByteText: setRun(record, cell.field, std::vector<int>(size_t(cell.runLength), cell.runPad)); return;
    case FieldCodec::Version: record.setField(cell.field, kStoredNotSet); return;
    case FieldCodec::Address:
    case FieldCodec::Quad:
    case FieldCodec::Value: setNulls(record, cell.field, fieldsOf(cell)); return;
    }
}

// A port-or-digits cell that still shows what its stored word shows keeps that word: its texts
// do not name every word on their own.
bool keepsStoredWord(MmcContext& context, const FieldCell& cell, const QString& text, const db::Recordset& record)
{
    // A Null word is not kept, so an empty cell over Null goes on and is stored as emptied. Over a
    // stored -1, an empty cell whose not-set text is empty matches and keeps the word.
    const QVariant stored = record.field(cell.field);
    return !stored.isNull() && FieldCellText(context, cell, &record) == text;
}

// A number kept in a run of fields whose text does not name every stored value (an address with
// a Null octet shows empty, a Null byte of a 32-bit number adds nothing, a pair with a Null byte
// shows not set) keeps its fields while the cell still shows what they show: a save without an
// edit, or a shown value typed again, changes none of them.
bool keepsStoredRun(MmcContext& context, const FieldCell& cell, const QString& text, const db::Recordset& record)
{
    if (record.addingNew())
        return false;   // a new record takes what its cells store
    switch (cell.codec) {
    case FieldCodec::Address:
    case FieldCodec::Quad:
    // The shown text is trimmed because the caller trimmed the cell's; a not-set text with outer
    // blanks would otherwise never match.
    case FieldCodec::Pair: return vb::Trim(FieldCellText(context, cell, &record)) == text;
    default: return false;
    }
}

} // namespace

bool FieldCellApplies(const FieldCell& cell)
{
    return gDbVersion >= cell.minVersion && gDbVersion <= cell.maxVersion;
}

bool FieldCellSaved(const FieldCell& cell)
{
    // With minVersion 10 and savedFromVersion 20, version 15 fills the cell but leaves its field
    // alone on a save.
    return FieldCellApplies(cell) && gDbVersion >= cell.savedFromVersion;
}

bool FieldCellShown(const FieldCell& cell, int page)
{
    if (!FieldCellApplies(cell))
        return false;
    if (!cell.countries.empty() && std::find(cell.countries.begin(), cell.countries.end(), int(gCountryId)) == cell.countries.end())
        return false;
    return cell.page < 0 || cell.page == page;
}

// Sets heights from the declarations, the version, the country and context.group, and knows
// nothing of the record. Called after FillItemCells, it would reopen a row hidden there because
// the record lacks its fields.
void ShowApplicableRows(MmcContext& context, const std::vector<FieldCell>& cells, int shownHeight)
{
    GridModel& grid = context.grid();
    grid.setRowHeightMin(0);
    for (const FieldCell& cell : cells) {
        if (cell.at >= grid.fixedRows() && cell.at < grid.rows())
            grid.setRowHeight(cell.at, FieldCellShown(cell, context.group) ? shownHeight : 0);
    }
}

// Tries in order: noRecord when there is no record, the decoded fields, then the not-set text. The
// last also covers a record too short for the cell and a missing record without noRecord.
QString FieldCellText(MmcContext& context, const FieldCell& cell, const db::Recordset* record)
{
    if (!record && cell.noRecord)
        return shownText(context, *cell.noRecord, cell.at);
    if (record) {
        const std::vector<QVariant> fields = fieldsOfRecord(cell, *record);
        if (!fields.empty()) {
            if (const auto shown = shownValue(context, cell, fields))
                return *shown;
        }
    }
    return notSetText(context, cell);
}

// Works in a fixed order: leave cells that cannot or need not be written, turn not-set texts into
// the empty text, store an emptied cell, then use ownReading or else the codec. The caller opens
// the record for editing or adding and stores it afterwards. A refusal leaves by exception, with
// the cells before it already set in the pending record.
void StoreFieldCell(MmcContext& context, const FieldCell& cell, const QString& cellText, db::Recordset& record, int row,
                    int col)
{
    if (cell.readOnly || !hasPlace(cell, record))
        return;
    QString text = vb::Trim(cellText);
    // Has to run before not-set texts are cleared: a Pair with a Null byte that still shows its
    // not-set text could otherwise be taken as emptied and have its stored bytes overwritten.
    if (keepsStoredRun(context, cell, text, record))
        return;
    // Option is left out, so its language text goes on to OptionCode unless notSetTextEmpties
    // clears it below.
    if (cell.notSet.kind == NotSetShows::Kind::LanguageText && cell.codec != FieldCodec::Option && text == vb::Trim(LoadTitleString(cell.notSet.textId)))
        text.clear();
    if (cell.notSetTextEmpties && text == vb::Trim(notSetText(context, cell)))
        text.clear();
    // Runs after the clearing, unlike the run check: a not-set text cleared above no longer equals
    // what the cell shows, so the cell is stored as emptied.
    if (cell.codec == FieldCodec::PortOrDigits && keepsStoredWord(context, cell, text, record))
        return;
    if (text.isEmpty()) {
        // An invalid QVariant means that no value was named, a valid but null one means store
        // Null. isNull is true for both, so isValid has to be asked first. Any other value goes
        // into every field of a run.
        if (cell.emptyStores.isValid()) {
            if (cell.emptyStores.isNull())   // StoresNull()
                setNulls(record, cell.field, fieldsOf(cell));
            else if (fieldsOf(cell) == 1)
                record.setField(cell.field, cell.emptyStores);
            else
                setRun(record, cell.field, std::vector<int>(size_t(fieldsOf(cell)), cell.emptyStores.toInt()));
        } else {
            storeNotSet(cell, record);
        }
        return;
    }
    // Receives a trimmed text that is not empty and sets one field. It stands outside the try, so
    // the catches below do not turn its exceptions into a refusal of the cell.
    if (cell.ownReading) {
        record.setField(cell.field, cell.ownReading(context, text));
        return;
    }
    try {
        switch (cell.codec) {
        case FieldCodec::Option:
            record.setField(cell.field, OptionCode(context, text, cell.base));
            return;
        case FieldCodec::Number: {
            if (cell.reading != NumberReading::Decimal) {
                record.setField(cell.field, qlonglong(numberRead(cell, text) - cell.shownOffset));
                return;
            }
            // Undoes the shown form in reverse, offset first and then scale. With scale 10 and
            // offset 0, 250 stores 25, and 245 gives 24.5, which rounds to the even 24.
            const double n = roundHalfEven((vb::Val(text) - cell.shownOffset) / cell.scale);
            // The range is that of the stored number, not the shown one: at scale 10 a typed 2540
            // passes as 254 and 2560 is refused.
            if (n < 0 || n > kStoredNotSet)
                refuse(context, row, col, Text::NotAByte, text);
            record.setField(cell.field, int(n));
            return;
        }
        case FieldCodec::Value:
            if (cell.reading != NumberReading::Decimal)
                record.setField(cell.field, qlonglong(numberRead(cell, text)));
            else
                record.setField(cell.field, vb::Val(text));
            return;
        case FieldCodec::Text:
            record.setField(cell.field, cell.storeAsTyped ? cellText : text);
            return;
        case FieldCodec::Port:
            record.setField(cell.field, StationCellPort(text, context.tenant));
            return;
        case FieldCodec::StationOnly:
            record.setField(cell.field, GetPortOfNumber(text, context.tenant));
            return;
        case FieldCodec::ListCode:
            record.setField(cell.field, CodeOfListText(context, text, cell.base));
            return;
        case FieldCodec::PortOrDigits: {
            const PortOrDigitsWord entry = PortOrDigitsWordOf(text, context.tenant);
            // The reader supplies a finished reason, not a text number, so RefuseCell is called
            // directly instead of refuse.
            if (!entry.refusal.isEmpty())
                RefuseCell(CellName(context.grid(), row, col), entry.refusal);
            record.setField(cell.field, entry.word);
            return;
        }
        case FieldCodec::Address: {
            const auto octets = netcodec::AddressOctets(text);
            setRun(record, cell.field, {octets->begin(), octets->end()});
            return;
        }
        case FieldCodec::Word:
            record.setField(cell.field, netcodec::SignedWordOf(vb::Val(text)));
            return;
        case FieldCodec::Pair: {
            const auto bytes = netcodec::PairBytes(vb::Val(text));
            // 1000 is stored as 3 and 232, since 3 * 256 + 232 = 1000.
            setRun(record, cell.field, {bytes.begin(), bytes.end()});
            return;
        }
        case FieldCodec::Quad: {
            const auto bytes = netcodec::QuadBytes(vb::Val(text));
            setRun(record, cell.field, {bytes.begin(), bytes.end()});
            return;
        }
        case FieldCodec::Hex: {
            const auto bytes = netcodec::HexBytes(text);
            setRun(record, cell.field, {bytes->begin(), bytes->end()});
            return;
        }
        case FieldCodec::Version:
            record.setField(cell.field, *netcodec::VersionByte(text));
            return;
        case FieldCodec::HexLoose: {
            const auto bytes = netcodec::HexBytesLoose(text);
            setRun(record, cell.field, {bytes.begin(), bytes.end()});
            return;
        }
        case FieldCodec::Bits:
            record.setField(cell.field, netcodec::WeightedBitsValue(text));
            return;
        case FieldCodec::DecimalVersion: {
            const auto bytes = netcodec::DecimalVersionBytes(text);
            setRun(record, cell.field, {bytes.begin(), bytes.end()});
            return;
        }
        case FieldCodec::HexVersion:
        case FieldCodec::HexVersionPadded:
            record.setField(cell.field, netcodec::HexVersionWord(text));
            return;
        case FieldCodec::ByteText:
            setRun(record, cell.field, netcodec::RunCodes(text, cell.runLength, cell.runPad));
            return;
        }
    } catch (const ConversionError&) {
        // A ConversionError or VbError raised in the switch becomes a refusal that names the cell,
        // so the user learns which text to change.
        refuse(context, row, col, cell.codec == FieldCodec::Address ? Text::NoAddress : Text::NotStorable, text);
    } catch (const vb::VbError&) {
        refuse(context, row, col, Text::NotStorable, text);
    }
}

void FillItemCells(MmcContext& context, const db::Recordset* record, int valueCol, const std::vector<FieldCell>& cells)
{
    GridModel& grid = context.grid();
    for (const FieldCell& cell : cells) {
        if (!FieldCellApplies(cell) || cell.at >= grid.rows())
            continue;
        grid.setTextMatrix(cell.at, valueCol, FieldCellText(context, cell, record));
        // Hides the row only when a record is there and too short; without a record the row keeps
        // its height. Nothing here raises a height again.
        if (record && !hasPlace(cell, *record)) {
            grid.setRowHeightMin(0);
            grid.setRowHeight(cell.at, 0);
        }
    }
}

void StoreItemCells(MmcContext& context, db::Recordset& record, int valueCol, const std::vector<FieldCell>& cells)
{
    GridModel& grid = context.grid();
    for (const FieldCell& cell : cells) {
        if (FieldCellSaved(cell) && cell.at < grid.rows())
            StoreFieldCell(context, cell, grid.textMatrix(cell.at, valueCol), record, cell.at, valueCol);
    }
}

void FillRowCells(MmcContext& context, int row, const db::Recordset* record, const std::vector<FieldCell>& cells)
{
    GridModel& grid = context.grid();
    for (const FieldCell& cell : cells) {
        // Without a record the cells still get their noRecord or not-set texts, which replace what
        // the row showed before.
        if (FieldCellApplies(cell) && cell.at < grid.cols())
            grid.setTextMatrix(row, cell.at, FieldCellText(context, cell, record));
    }
}

void StoreRowCells(MmcContext& context, int row, db::Recordset& record, const std::vector<FieldCell>& cells)
{
    GridModel& grid = context.grid();
    for (const FieldCell& cell : cells) {
        if (FieldCellSaved(cell) && cell.at < grid.cols())
            StoreFieldCell(context, cell, grid.textMatrix(row, cell.at), record, row, cell.at);
    }
}

const db::Recordset* FirstRecord(db::Recordset& table)
{
    // eof and bof together mean an empty table; either alone only says where the cursor stands.
    if (table.eof() && table.bof())
        return nullptr;
    table.moveFirst();
    // The pointer is the table itself, not a copy: it lives as long as the table and shows another
    // record once the cursor moves.
    return &table;
}

const db::Recordset* KeyedRecord(db::Recordset& table, const QString& keyField, const QVariant& key)
{
    return FindKeyedRecord(table, {{keyField, key}}) ? &table : nullptr;
}

void EditKeyedRecord(db::Recordset& table, const QString& keyField, const QVariant& key,
                     const std::function<void(db::Recordset& record)>& write)
{
    WriteKeyedRecord(table, {{keyField, key}}, write);
}

void DeleteAllRecords(MmcContext& context)
{
    // FirstRecord serves as the emptiness test and moves the cursor. The delete runs as a
    // statement on gDbConfig, not through the open table, and without a database nothing is
    // deleted.
    if (FirstRecord(context.table()) && gDbConfig)
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(context.mmc));
}

void AddRecord(db::Recordset& table, const std::function<void(db::Recordset& record)>& write)
{
    // addNew opens the pending record, write fills it and update stores it. If write throws, as a
    // refused cell does, update is not reached.
    table.addNew();
    write(table);
    table.update();
}

} // namespace q40
